/*
 * Builds the dialog with one pupil's progress: a period and an exercise to choose, a chart, a
 * table of sessions, one of the sentences most often wrong, and a summary line. A change of choice
 * or date ends in `aggiorna`, which hands the store a job and passes its answer to `mostraLetto`,
 * the place where chart, tables and summary are filled together. The job may be answered at once
 * or later, so it works on copies and brings back everything in one `Letto`. Printing uses the
 * data last shown, while the CSV export sends a job of its own and takes the results of every
 * period.
 */
#include "formandamento.h"

#include "app/foglioandamento.h"
#include "app/graficoandamento.h"
#include "app/notainattesa.h"
#include "app/tabellatesti.h"
#include "archivio/archivio.h"
#include "archivio/esportazionecsv.h"
#include "archivio/rispostaarchivio.h"
#include "exercises/registro.h"
#include "platform/finestrafile.h"
#include "platform/messaggi.h"
#include "platform/schermo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

QFont arial(qreal punti, bool grassetto = false)
{
    return Schermo::carattere("Arial", punti, grassetto);
}

QLabel *titolo(const QString &testo, QWidget *genitore)
{
    auto *l = new QLabel(testo, genitore);
    l->setFont(arial(11, true));
    return l;
}

} // namespace

FormAndamento::FormAndamento(Archivio &archivio, const Alunno &alunno, QWidget *parent,
                             AmbienteAndamento ambiente)
    : QDialog(parent), m_archivio(archivio), m_alunno(alunno), m_ambiente(std::move(ambiente))
{
    setObjectName(QStringLiteral("FormAndamento"));
    // Both values go into one `arg` call, so a "%2" inside a pupil's name stays as written and is
    // not replaced by the class.
    const QString chi = alunno.classe.isEmpty()
                            ? alunno.nome
                            : QStringLiteral("%1 (%2)").arg(alunno.nome, alunno.classe);
    setWindowTitle(QStringLiteral("Andamento di %1").arg(chi));
    setAccessibleName(windowTitle());
    setFont(arial(10));

    auto *periodo = new QHBoxLayout;
    auto *etichettaPeriodo = new QLabel(QStringLiteral("&Periodo:"), this);
    m_scelta = new QComboBox(this);
    m_scelta->setObjectName(QStringLiteral("periodo"));
    m_scelta->setAccessibleName(QStringLiteral("Periodo"));
    // The order is part of the logic: the position of an entry is compared with the
    // `SceltaPeriodo` values, and `scegliPeriodo` uses such a value as an index. An entry moved or
    // inserted here without the same change there would select the wrong period.
    m_scelta->addItems({QStringLiteral("Ultima settimana"), QStringLiteral("Ultimo mese"),
                        QStringLiteral("Anno scolastico"), QStringLiteral("Altro periodo")});
    etichettaPeriodo->setBuddy(m_scelta);
    const auto campoData = [this](const char *oggetto, const QString &nome) {
        auto *d = new QDateEdit(this);
        d->setObjectName(QLatin1String(oggetto));
        d->setAccessibleName(nome);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // The calendar's months and days in Italian, whatever the PC's language.
        d->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
        d->setCalendarPopup(true);
        return d;
    };
    m_dal = campoData("dal", QStringLiteral("Dal giorno"));
    m_al = campoData("al", QStringLiteral("Al giorno"));
    auto *etichettaDal = new QLabel(QStringLiteral("&dal"), this);
    etichettaDal->setBuddy(m_dal);
    auto *etichettaAl = new QLabel(QStringLiteral("&al"), this);
    etichettaAl->setBuddy(m_al);
    periodo->addWidget(etichettaPeriodo);
    periodo->addWidget(m_scelta);
    periodo->addSpacing(12);
    periodo->addWidget(etichettaDal);
    periodo->addWidget(m_dal);
    periodo->addWidget(etichettaAl);
    periodo->addWidget(m_al);
    // One exercise, or every one; the menu's exercises in its order.
    auto *etichettaEsercizio = new QLabel(QStringLiteral("Ese&rcizio:"), this);
    m_esercizio = new QComboBox(this);
    m_esercizio->setObjectName(QStringLiteral("esercizio"));
    m_esercizio->setAccessibleName(QStringLiteral("Esercizio"));
    // The empty data stands for no filter: `esercizio` returns it and `aggiorna` then keeps the
    // sessions and sentences of every exercise.
    m_esercizio->addItem(QStringLiteral("Tutti gli esercizi"), QString());
    // The title is both the text shown and the key passed to the store's reads, so it must be the
    // same text under which the turns are kept.
    for (const VoceEsercizio &e : registroEsercizi())
        m_esercizio->addItem(QString::fromUtf8(e.titolo), QString::fromUtf8(e.titolo));
    etichettaEsercizio->setBuddy(m_esercizio);
    periodo->addSpacing(12);
    periodo->addWidget(etichettaEsercizio);
    periodo->addWidget(m_esercizio);
    periodo->addStretch();

    m_grafico = new GraficoAndamento(Qt::Horizontal, this);

    // The numbers' headings on two lines, so that the exercise and the sentence keep the room.
    m_sessioni = tabellaTesti(this, "sessioni", QStringLiteral("Sessioni"),
                              {QStringLiteral("Esercizio"), QStringLiteral("Inizio"),
                               QStringLiteral("Fine"), QStringLiteral("Frasi\nsvolte"),
                               QStringLiteral("Giuste al\nprimo tentativo")},
                              {3, 4}, {0});
    // The sentence and its exercise share what the numbers leave.
    m_frasi = tabellaTesti(this, "frasi", QStringLiteral("Frasi sbagliate più spesso"),
                           {QStringLiteral("Frase"), QStringLiteral("Esercizio"),
                            QStringLiteral("Volte\ncon errori"), QStringLiteral("Volte\nproposta"),
                            QStringLiteral("Errori\nin tutto")},
                           {2, 3, 4}, {0, 1});
    auto *tabelle = new QHBoxLayout;
    // `quota` is the column's share of the width: 4 and 5 give the sentences a little more than
    // half. The heading is the table's buddy, so its Alt key moves the focus into the table.
    const auto colonna = [this, tabelle](const QString &testo, QTableView *t, int quota) {
        auto *c = new QVBoxLayout;
        QLabel *l = titolo(testo, this);
        l->setBuddy(t);
        c->addWidget(l);
        c->addWidget(t);
        tabelle->addLayout(c, quota);
    };
    colonna(QStringLiteral("&Sessioni"), m_sessioni, 4);
    colonna(QStringLiteral("&Frasi sbagliate più spesso"), m_frasi, 5);

    m_riepilogo = new QLabel(this);
    m_riepilogo->setObjectName(QStringLiteral("riepilogo"));
    m_riepilogo->setTextFormat(Qt::PlainText); // the PCs' names come from the server
    m_riepilogo->setWordWrap(true);
    m_stampa = new QPushButton(QStringLiteral("S&tampa"), this);
    m_stampa->setObjectName(QStringLiteral("stampa"));
    m_esporta = new QPushButton(QStringLiteral("&Esporta CSV"), this);
    m_esporta->setObjectName(QStringLiteral("esporta"));
    m_esporta->setToolTip(QStringLiteral("Tutti i risultati dell'alunno, di ogni periodo, in un "
                                         "file che si apre con un foglio di calcolo"));
    auto *chiudi = new QPushButton(QStringLiteral("&Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("chiudi"));
    // `text()` returns a copy, so removing the "&" changes only the accessible name ("S&tampa" is
    // read as "Stampa") and the button keeps its shortcut. In a QDialog push buttons are
    // auto-default, and without the second call Enter in a date field could press one of them.
    for (QPushButton *b : {m_stampa, m_esporta, chiudi}) {
        b->setAccessibleName(b->text().remove(u'&'));
        b->setAutoDefault(false);
    }
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(m_riepilogo, 1);
    pulsanti->addWidget(m_stampa);
    pulsanti->addWidget(m_esporta);
    pulsanti->addWidget(chiudi);

    // Whose progress this is, inside the window too: a window manager may show no title.
    auto *intestazione = new QLabel(windowTitle(), this);
    intestazione->setObjectName(QStringLiteral("intestazione"));
    intestazione->setTextFormat(Qt::PlainText);
    intestazione->setFont(arial(14, true));
    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(intestazione);
    tutto->addLayout(periodo);
    tutto->addWidget(m_grafico, 3);
    tutto->addLayout(tabelle, 2);
    tutto->addLayout(pulsanti);
    // Room for the tables' texts: as wide as a small laptop's screen, never wider than the screen.
    resize(QSize(1240, 760).boundedTo(screen()->availableGeometry().size()));

    // Connected only now because filling an empty combo box already changes its index, from -1 to
    // 0: connected earlier, that would start a read before the chart, the tables and the summary
    // exist.
    connect(m_scelta, &QComboBox::currentIndexChanged, this, &FormAndamento::sceltaCambiata);
    connect(m_dal, &QDateEdit::dateChanged, this, &FormAndamento::dateCambiate);
    connect(m_al, &QDateEdit::dateChanged, this, &FormAndamento::dateCambiate);
    connect(m_esercizio, &QComboBox::currentIndexChanged, this, &FormAndamento::aggiorna);
    connect(m_stampa, &QPushButton::clicked, this, &FormAndamento::stampa);
    connect(m_esporta, &QPushButton::clicked, this, &FormAndamento::esporta);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);

    // Has to stay last: it sets the dates and starts the first read, which may be answered at once
    // and then writes into every widget made above.
    scegliPeriodo(UltimoMese);
}

// Today comes from the clock in `m_ambiente`, the same one `stampa` uses, so whoever opens the
// dialog can set the day. It is asked for already during construction.
QDate FormAndamento::oggi() const { return m_ambiente.stampa.ora().date(); }

// The signal is blocked and `sceltaCambiata` called by hand, so there is exactly one read even
// when the entry was already the current one, a case in which Qt would send no signal.
void FormAndamento::scegliPeriodo(SceltaPeriodo scelta)
{
    const QSignalBlocker blocco(m_scelta);
    m_scelta->setCurrentIndex(scelta);
    sceltaCambiata();
}

// Both dates are set in silence and handled once. With the signals on, the first `setDate` would
// start a read for the new first day paired with the old last day.
void FormAndamento::scegliDate(QDate dal, QDate al)
{
    {
        const QSignalBlocker bloccoDal(m_dal);
        const QSignalBlocker bloccoAl(m_al);
        m_dal->setDate(dal);
        m_al->setDate(al);
    }
    dateCambiate();
}

void FormAndamento::scegliEsercizio(const QString &esercizio)
{
    int i = m_esercizio->findData(esercizio);
    if (i < 0) {
        // An exercise the menu no longer has, whose turns the store still keeps.
        m_esercizio->addItem(esercizio, esercizio);
        i = m_esercizio->count() - 1;
    }
    // Not blocked on purpose: the index change itself calls `aggiorna`. Choosing the exercise
    // already shown changes nothing and reads nothing.
    m_esercizio->setCurrentIndex(i);
}

QString FormAndamento::esercizio() const { return m_esercizio->currentData().toString(); }

// Turns the chosen entry into dates counted from today, writes them in the two fields and reads
// again. `aggiorna` takes the period from the fields, so they must be set before it is called.
void FormAndamento::sceltaCambiata()
{
    Periodo p;
    switch (m_scelta->currentIndex()) {
    case UltimaSettimana:
        p = Periodo::ultimaSettimana(oggi());
        break;
    case UltimoMese:
        p = Periodo::ultimoMese(oggi());
        break;
    case AnnoScolastico:
        // Up to today: a period never ends in days still to come.
        p = Periodo::annoScolastico(oggi());
        p.al = std::min(p.al, oggi());
        break;
    default:
        // The dates shown stay, now the teacher's own.
        aggiorna();
        return;
    }
    // Without the blockers `setDate` would reach `dateCambiate`, which would move the choice just
    // made to `AltroPeriodo` and start further reads.
    const QSignalBlocker bloccoDal(m_dal);
    const QSignalBlocker bloccoAl(m_al);
    m_dal->setDate(p.dal);
    m_al->setDate(p.al);
    aggiorna();
}

// A date changed by hand no longer matches a ready-made period, so the choice becomes
// `AltroPeriodo`. The blocker keeps that from calling `sceltaCambiata`, which would read a second
// time.
void FormAndamento::dateCambiate()
{
    {
        const QSignalBlocker blocco(m_scelta);
        m_scelta->setCurrentIndex(AltroPeriodo);
    }
    aggiorna();
}

// The fields keep what was typed and only the result is put in order: 20/03 in the first and 05/03
// in the second give the period from 05/03 to 20/03. `dal` is therefore never after `al` for the
// callers.
Periodo FormAndamento::periodo() const
{
    // Dates given the wrong way round still name a period.
    const QDate a = m_dal->date();
    const QDate b = m_al->date();
    return a <= b ? Periodo{a, b} : Periodo{b, a};
}

QString FormAndamento::descrizionePeriodo() const
{
    const Periodo p = periodo();
    const QString date = QStringLiteral("dal %1 al %2")
                             .arg(p.dal.toString(QStringLiteral("dd/MM/yyyy")),
                                  p.al.toString(QStringLiteral("dd/MM/yyyy")));
    // The school year is named when the period lies within one.
    const Periodo anno = Periodo::annoScolastico(p.dal);
    // The year is the one holding the first day, so it is enough to check that the last day does
    // not pass its end. A period running into the next school year gets an empty name.
    const QString nomeAnno = p.al <= anno.al ? QStringLiteral("Anno scolastico %1/%2")
                                                   .arg(anno.dal.year())
                                                   .arg(anno.al.year())
                                             : QString();
    if (m_scelta->currentIndex() == AnnoScolastico)
        return nomeAnno + QStringLiteral(": ") + date;
    // A period of the teacher's own has no label, so its dates open the sentence with a capital: 1
    // to 15 March 2025 gives "Dal 01/03/2025 al 15/03/2025". The other choices put their entry's
    // text and a colon before the dates. In a school year from 2024 to 2025 the former becomes
    // "Anno scolastico 2024/2025 – Dal 01/03/2025 al 15/03/2025".
    const QString scelta = m_scelta->currentIndex() == AltroPeriodo
                               ? date.at(0).toUpper() + date.mid(1)
                               : m_scelta->currentText() + QStringLiteral(": ") + date;
    return nomeAnno.isEmpty() ? scelta : nomeAnno + QStringLiteral(" – ") + scelta;
}

// What one read of the store gives the screen.
struct FormAndamento::Letto {
    // The period that was asked for travels with the answer, so the chart is drawn for the days
    // really read and not for what the fields say when the answer comes.
    Periodo periodo;
    // Empty when the read failed, which is not the same as a period without sessions:
    // `mostraLetto` shows an error for the first and a summary for the second.
    std::optional<Andamento> andamento;
    QString motivo; // why it could not be read
    QList<PostazioneInAttesa> postazioni;
};

void FormAndamento::aggiorna()
{
    // Period, pupil and exercise are copied here, on the screen's side, because the job may run on
    // another thread and must not touch widgets or members of the dialog.
    const Periodo p = periodo();
    const QUuid alunno = m_alunno.chiave;
    const QString solo = esercizio();
    // Done where the store does it: with a school's server on its thread, the screen free.
    const auto lavoro = [p, alunno, solo](Archivio &archivio) {
        Letto l;
        l.periodo = p;
        l.andamento = leggiAndamento(archivio, alunno, p);
        if (l.andamento && !solo.isEmpty()) {
            // The exercise's own sentences most often wrong, not those of every exercise that
            // are about it.
            const std::optional<QList<FraseSbagliata>> frasi =
                leggiFrasiSbagliate(archivio, alunno, p, solo);
            // `soloEsercizio` replaces the whole progress, so the exercise's own sentences are put
            // in after it; the other way round they would be overwritten.
            if (frasi) {
                l.andamento = soloEsercizio(*l.andamento, solo);
                l.andamento->frasi = *frasi;
            } else {
                // One failed read makes the whole answer a failed one, rather than showing
                // sentences of every exercise under the name of a single one.
                l.andamento.reset();
            }
        }
        // Taken inside the job, right after the reads it explains: by the time the answer is shown
        // the store may have done other work.
        l.motivo = archivio.ultimoMotivo();
        // A list of PCs that cannot be read counts as empty and does not spoil the progress
        // already read.
        if (archivio.suServer())
            l.postazioni =
                archivio.postazioniInAttesa().value_or(QList<PostazioneInAttesa>{});
        return QVariant::fromValue(l);
    };
    // A read of a period no longer chosen is not awaited.
    if (m_lettura)
        m_lettura->deleteLater();
    RispostaArchivio *r = m_archivio.chiedi(this, lavoro);
    m_lettura = r;
    // Shown only when the answer is still to come; a store that answers at once goes straight to
    // the result.
    if (!r->arrivata())
        m_riepilogo->setText(QStringLiteral("Lettura dell'andamento dal %1 in corso… Puoi "
                                            "aspettare o chiudere questa finestra.")
                                 .arg(m_archivio.luogo()));
    // The reply is released with `deleteLater` because this code runs while the reply is still
    // delivering its answer. If the value holds no `Letto`, Qt gives a default one, whose missing
    // progress is shown as a failed read.
    r->allaRisposta(this, [this, r](const RispostaArchivio &risposta) {
        mostraLetto(risposta.valore().value<Letto>());
        r->deleteLater();
    });
}

void FormAndamento::mostraLetto(const Letto &l)
{
    const Periodo p = l.periodo;
    const std::optional<Andamento> &letto = l.andamento;
    // Stored before the summary is composed below, since `notaInAttesa` reads it from the member.
    m_postazioni = l.postazioni;
    // After a failed read this becomes an empty progress, which clears the chart and the tables:
    // the figures of the former period must not remain beside the new dates. `stampa` prints from
    // this same member.
    m_andamento = letto.value_or(Andamento{});
    // A school year not over yet is drawn up to today: the days still to come would only
    // squeeze the ones played.
    const QDate fine = p.dal <= oggi() && oggi() < p.al ? oggi() : p.al;
    // With a period from 01/05 to 31/05 and today 10/05 the chart ends on 10/05. A period already
    // over, or one that starts after today, keeps its own last day.
    m_grafico->mostra(m_andamento.punti, p.dal, fine);

    const auto quando = [](qint64 ms, bool soloOra) {
        const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms);
        return t.toString(soloOra ? QStringLiteral("HH:mm") : QStringLiteral("dd/MM/yyyy HH:mm"));
    };
    QList<ModelloTesti::Riga> sessioni;
    sessioni.reserve(m_andamento.visite.size());
    for (const RigaVisita &v : std::as_const(m_andamento.visite)) {
        // Zero means that there is no end to show, and the cell stays empty. Otherwise an end on
        // the day of the start shows only the time: 09:00 to 09:25 gives "09:25", while an end
        // after midnight gets its date too.
        const qint64 fineVisita = v.fine();
        const bool stessoGiorno = QDateTime::fromMSecsSinceEpoch(fineVisita).date() ==
                                  QDateTime::fromMSecsSinceEpoch(v.visita.inizio).date();
        // The cells follow the order of the headings given to `tabellaTesti` in the constructor,
        // here and for the sentences below; a column moved in one place has to be moved in the
        // other.
        sessioni.append({v.visita.esercizio, quando(v.visita.inizio, false),
                         fineVisita ? quando(fineVisita, stessoGiorno) : QString(), v.turni,
                         v.giusti});
    }
    modelloDi(m_sessioni)->imposta(std::move(sessioni));
    QList<ModelloTesti::Riga> frasi;
    for (const FraseSbagliata &f : std::as_const(m_andamento.frasi))
        frasi.append({f.frase, f.esercizio, f.sbagliate, f.turni, f.errati});
    modelloDi(m_frasi)->imposta(std::move(frasi));
    QString ripasso;
    for (const RipassoLista &r : m_andamento.ripasso)
        ripasso += u'\n' + testoRipasso(r);
    // The note on what is still waiting follows both outcomes, hence the outer brackets. `trimmed`
    // drops the space left at the end when the store gave no reason.
    m_riepilogo->setText(
        (letto ? testoRiepilogo(m_andamento) + ripasso
               : QStringLiteral("Non è stato possibile leggere l'andamento dal %1. %2")
                     .arg(m_archivio.luogo(), l.motivo)
                     .trimmed()) +
        notaInAttesa());
}

// Joins the sentences waiting on this PC, counted now, with the other PCs' list from the last
// read. The leading "::" picks the free function; without it the method would be the name found.
QString FormAndamento::notaInAttesa()
{
    // What the server does not have yet is missing from the view: the teacher is told where.
    return m_archivio.suServer() ? ::notaInAttesa(m_archivio.frasiInAttesa(), m_postazioni)
                                 : QString();
}

// Prints what is on the screen without a new read, taking the first and last day from the chart so
// that the sheet covers the days drawn.
bool FormAndamento::stampa()
{
    // Read once, so that the sheet and the name of its PDF carry the same moment even across
    // midnight.
    const QDateTime adesso = m_ambiente.stampa.ora();
    const FoglioAndamento foglio(m_alunno, descrizionePeriodo(), m_andamento,
                                 m_grafico->primoGiorno(), m_grafico->ultimoGiorno(), adesso);
    return stampaOPdf(this, foglio, FoglioAndamento::testi(m_alunno),
                      FoglioAndamento::nomePdf(m_alunno, adesso), m_ambiente.stampa);
}

QString FormAndamento::nomeCsv(const Alunno &alunno, QDate oggi)
{
    // The class tells apart two pupils of the same name.
    QString nome = QStringLiteral("Risultati ");
    // When nothing usable is left of name and class, the name is just "Risultati 2025-03-10.csv",
    // without a double space. Year, month and day in this order make the files of one pupil sort
    // by date.
    const QString chi = testoPerNomeFile(alunno.nome + u' ' + alunno.classe);
    if (!chi.isEmpty())
        nome += chi + u' ';
    return nome + oggi.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".csv");
}

// Asks for a file name, then lets the store write the CSV of all the pupil's results, whatever
// period and exercise are chosen. False means that no file was chosen or that the writing is
// already known to have failed.
bool FormAndamento::esporta()
{
    const QString cartella = cartellaReportPdf();
    const QString nome = nomeCsv(m_alunno, oggi());
    // A `scegliCsv` given by the caller takes the place of the file window. The window's filter is
    // a description and a pattern, each closed by a null character.
    const QString scelto =
        m_ambiente.scegliCsv
            ? m_ambiente.scegliCsv(this, cartella, nome)
            : FinestraFile(this, FinestraSalva, QStringLiteral("Esporta CSV"), nome,
                           QStringLiteral("File CSV") + QChar(u'\0') + QStringLiteral("*.csv") +
                               QChar(u'\0'),
                           cartella, QStringLiteral("csv"));
    if (scelto.isEmpty())
        return false;
    const QString percorso = QDir::fromNativeSeparators(scelto);
    // The ending is added only when missing, in whatever case it was typed: "marzo" becomes
    // "marzo.csv", "marzo.CSV" stays. The messages below use this final name, the one really
    // written.
    const QFileInfo file(percorso.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                             ? percorso
                             : percorso + QStringLiteral(".csv"));
    // Read and written where the store reads: with a school's server on its thread.
    const Alunno alunno = m_alunno;
    const QString percorsoCsv = file.filePath();
    // Pupil and path are captured by value and the reason for a failure comes back in the pair,
    // since the job may run on the store's thread after this method has returned.
    RispostaArchivio *r = m_archivio.chiedi(this, [alunno, percorsoCsv](Archivio &archivio) {
        QString motivo;
        const bool salvato = esportaCsv(archivio, alunno, percorsoCsv, &motivo);
        return QVariant::fromValue(qMakePair(salvato, motivo));
    });
    if (m_esportazione)
        m_esportazione->deleteLater();
    m_esportazione = r;
    if (!r->arrivata())
        m_riepilogo->setText(m_riepilogo->text() +
                             QStringLiteral("\nEsportazione dal %1 in corso…").arg(m_archivio.luogo()));
    // Shared with the handler because that may run after this method is over, when a local
    // variable would be gone. An answer already there sets it before the return, so the caller
    // gets the true outcome; otherwise it is still true.
    auto riuscita = std::make_shared<bool>(true);
    r->allaRisposta(this, [this, r, file, riuscita](const RispostaArchivio &risposta) {
        r->deleteLater();
        // An answer holding no such pair gives false and an empty reason, and is therefore
        // reported as a failed save.
        const auto [salvato, motivo] = risposta.valore().value<QPair<bool, QString>>();
        *riuscita = salvato;
        if (!salvato) {
            Messaggi::errore(this, QStringLiteral("Non è stato possibile salvare il file CSV "
                                                  "\"%1\".%2")
                                       .arg(QDir::toNativeSeparators(file.filePath()),
                                            motivo.isEmpty() ? QString() : u' ' + motivo));
            return;
        }
        Messaggi::informazione(
            this, QStringLiteral("I risultati di %1 sono stati salvati nel file CSV \"%2\" nella "
                                 "cartella \"%3\".")
                      .arg(m_alunno.nome, file.fileName(),
                           QDir::toNativeSeparators(file.absolutePath())));
    });
    // With the server the answer comes later: asked is all that can be said now.
    return *riuscita;
}
