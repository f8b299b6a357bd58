/*
 * Checks how the exercise screens show their texts under the pupil's reading settings: capitals,
 * font, size and spacing. The smaller tests open one kind of screen each and compare what is drawn
 * with what the accessible names, the report and the reading voice get, which must stay as the
 * list writes it. The large one, tavoleAdatte, crosses each registered exercise with two input
 * modes, two window sizes and the settings from tutteLeOpzioni, fills the boards from listaLunga
 * and lets fuoriPosto measure the result. Each test and each data row gets a fresh ContestoProva,
 * whose state is filled in before a screen is opened on it.
 */
#include "core/impostazionilettura.h"
#include "core/statoapplicazione.h"
#include "exercises/componisoggettopredicato/form1.h"
#include "exercises/comune/cartatrascinabile.h"
#include "exercises/comune/schermoesercizio.h"
#include "exercises/domande/form7.h"
#include "exercises/ordineparole/form8.h"
#include "exercises/ordineparole/pulsanteparola.h"
#include "exercises/registro.h"
#include "frame/corniceesercizio.h"
#include "helpers/contestoprova.h"
#include "helpers/dialoghi.h"
#include "helpers/esercizi.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/evidenziatore.h"
#include "input/scansione.h"
#include "lists/testo.h"
#include "platform/etichettaadattata.h"
#include "platform/schermo.h"
#include "platform/testialunno.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

namespace {
// For each kind of list, one sentence as long as those of a treebank of written Italian: long
// subjects with their complements, a long predicate, a long expansion.
QByteArray fraseLunga(TipoLista tipo)
{
    // Commas part the fields of a list line, so each sentence must keep the number its kind needs:
    // none for word order, one for subject and predicate, two for the other four. An extra comma
    // inside a phrase would shift the fields.
    switch (tipo) {
    case TipoLista::FrasiDaOrdinare:
        return "Durante l'intervallo lunghissimo i bambini dell'ultima classe costruirono "
               "coraggiosamente castelli meravigliosi";
    case TipoLista::SoggettoPredicato:
        return "Il vecchio pescatore dai capelli bianchi che abita vicino al porto,ripara con "
               "pazienza infinita le reti azzurre della sua barca";
    case TipoLista::Predicato:
        return "Il pappagallo verde e giallo della nostra vicina di casa,ripete continuamente,"
               "le parole che sente alla televisione";
    case TipoLista::Soggetto:
        return "Nella grande piazza del paese illuminata dalle lanterne,una banda di musicisti "
               "vestiti di rosso,suonava allegramente fino a mezzanotte";
    case TipoLista::Componi:
        return "Le rondini che tornano ogni primavera dall'Africa,costruiscono pazientemente,"
               "i loro nidi sotto le grondaie della vecchia stazione";
    // The third field here is the question word the expansion answers, not a piece of the
    // sentence.
    case TipoLista::Espansioni:
        return "Il nonno di Francesca racconta sempre storie meravigliose,durante le lunghe sere "
               "d'inverno accanto al camino,quando";
    }
    // Reached only for a kind without a case above; listaLunga would then begin with a blank line.
    return {};
}

// The list of a kind for the board: the treebank-like sentence, then the longest sentences of the
// shipped list, enough for the fullest board.
QByteArray listaLunga(const QString &spedita, TipoLista tipo)
{
    QFile f(spedita);
    // An empty result stands for a shipped list that could not be read; tavoleAdatte checks for
    // it, so a wrong path fails there instead of testing a one-line list.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> righe = f.readAll().split('\n');
    // Trimming takes off the carriage return left by splitting at the line feed, and turns lines
    // of blanks into empty ones, which the next step removes.
    for (QByteArray &r : righe)
        r = r.trimmed();
    righe.removeAll(QByteArray());
    // Longest first, measured in bytes of the whole line, commas included. The stable sort keeps
    // lines of equal length in file order, so the choice is the same at every run.
    std::stable_sort(righe.begin(), righe.end(),
                     [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });
    QByteArray lista = fraseLunga(tipo) + "\r\n";
    // At most nine shipped lines follow the long one, ten in all; a shorter list gives what it
    // has.
    for (int i = 0; i < std::min<qsizetype>(righe.size(), 9); ++i)
        lista += righe.at(i) + "\r\n";
    return lista;
}

// One reading setting with the label used for it in the row names. `nome` does not own its
// characters: they belong to the static list in tutteLeOpzioni.
struct Opzioni {
    const char *nome;
    ImpostazioniLettura lettura;
};

// Fields go into the settings in the order capitals, font, size, spacing. With the three fonts,
// three sizes and two spacings named here it gives 18 settings in capitals and 3 in lower case, 21
// in all.
QList<Opzioni> tutteLeOpzioni()
{
    // Capitals are the widest case of every font: each font, size and spacing with them, and
    // the largest wide reading fonts also in lower case.
    QList<Opzioni> opzioni;
    // These names are indexed by the setting's own value, up to the kUltimo constants: a font,
    // size or spacing added there needs its name here, in the same position, or the loops read
    // past the array.
    const char *caratteri[] = {"programma", "andika", "opendyslexic"};
    const char *dimensioni[] = {"normale", "grande", "massima"};
    const char *spaziature[] = {"stretta", "ampia"};
    // Static so that the pointers kept in Opzioni outlive the call. Growing the list moves the
    // QByteArray objects but not the characters they point to, so names handed out earlier stay
    // valid.
    static QList<QByteArray> nomi;
    for (qint16 c = 0; c <= ImpostazioniLettura::kUltimoCarattere; ++c)
        for (qint16 d = 0; d <= ImpostazioniLettura::kUltimaDimensione; ++d)
            for (qint16 s = 0; s <= ImpostazioniLettura::kUltimaSpaziatura; ++s)
                for (bool m : {true, false}) {
                    // Lower case is kept only at the last size with wide spacing, once for each
                    // font.
                    if (!m && !(d == ImpostazioniLettura::kUltimaDimensione &&
                                s == ImpostazioniLettura::SpaziaturaAmpia))
                        continue;
                    // For example capitals with font 1, size 2 and spacing 0 give
                    // "MAIUSCOLO-andika-massima-stretta".
                    nomi << QByteArray(m ? "MAIUSCOLO-" : "minuscolo-") + caratteri[c] + '-' +
                                dimensioni[d] + '-' + spaziature[s];
                    opzioni.append({nomi.last().constData(), {m, c, d, s}});
                }
    return opzioni;
}

// What does not fit or covers another text on the screen's surface, by objectName.
QStringList fuoriPosto(const SchermoEsercizio *s)
{
    // Works on the central widget, so the window's menu bar and status bar are not measured. An
    // empty result means that everything fits.
    const QWidget *superficie = s->centralWidget();
    QStringList errori;
    QList<const QWidget *> testi;
    // Asks whether the widget would show if the screen did, so a widget hidden by itself or by a
    // parent inside the screen is left out.
    const auto visibile = [s](const QWidget *w) { return w->isVisibleTo(s); };
    for (const QWidget *w : superficie->findChildren<QWidget *>()) {
        // Dialogs and other windows of their own are children too, but have no place on the
        // surface.
        if (!visibile(w) || w->isWindow() || w->window() != s)
            continue;
        // This label works out its own layout, so the test asks it for the result instead of
        // measuring the font again.
        if (const auto *a = qobject_cast<const EtichettaAdattata *>(w)) {
            if (a->text().isEmpty())
                continue;
            const EtichettaAdattata::Disposizione d = a->disposizione();
            // The box is widened by half a pixel on each side against rounding: text 0.3 past the
            // edge passes, 0.6 past it is reported.
            if (d.troncato || !d.spazio.adjusted(-0.5, -0.5, 0.5, 0.5).contains(d.rettangolo))
                errori << w->objectName() + QStringLiteral(" tagliato: ") + a->text();
        } else if (const auto *l = qobject_cast<const QLabel *>(w)) {
            if (l->text().isEmpty())
                continue;
            // A wrapped label can run out of height only, a single-line one is measured by its
            // width.
            const bool entra = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                             : l->sizeHint().width() <= l->width();
            if (!entra)
                errori << w->objectName() + QStringLiteral(" tagliato: ") + l->text();
            // The ink of the first letter inside the label, also where a font draws it left of
            // its place.
            if ((l->alignment() & Qt::AlignLeft) && !l->wordWrap() &&
                l->contentsRect().left() + l->margin() + std::max(0, l->indent()) +
                        QFontMetrics(l->font()).boundingRect(l->text()).left() <
                    0)
                errori << w->objectName() + QStringLiteral(" tagliato a sinistra: ") + l->text();
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            if (b->text().isEmpty())
                continue;
            // An icon takes its width and a gap of 4, and 4 more pixels are kept free: a text of
            // 80 with an icon of 16 needs a button at least 104 wide.
            const int icona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            if (QFontMetrics(b->font()).horizontalAdvance(b->text()) + icona > b->width() - 4)
                errori << w->objectName() + QStringLiteral(" tagliato: ") + b->text();
        } else {
            // Widgets that carry no text skip the two checks below, as the empty ones above do.
            continue;
        }
        // Mapped to the surface because the widget may sit inside a container, where its own
        // position says nothing about the screen.
        if (!superficie->rect().contains(QRect(w->mapTo(superficie, QPoint(0, 0)), w->size())))
            errori << w->objectName() + QStringLiteral(" fuori dallo schermo");
        // Only direct children are compared with each other: geometry() is relative to the parent,
        // so the rectangles share one origin only among siblings.
        if (w->parentWidget() == superficie)
            testi << w;
    }
    for (int i = 0; i < testi.size(); ++i)
        for (int j = i + 1; j < testi.size(); ++j) {
            const QRect a = testi.at(i)->geometry();
            const QRect b = testi.at(j)->geometry();
            // Only a partial overlap counts; a text lying wholly inside another's box is accepted.
            // Boxes at x 0 and x 80, both 100 wide on the same row, are reported.
            if (a.intersects(b) && !a.contains(b) && !b.contains(a))
                errori << testi.at(i)->objectName() + u'/' + testi.at(j)->objectName();
        }
    return errori;
}
} // namespace

// Lets the settings be a column of test data, stored by addColumn and read back by QFETCH.
Q_DECLARE_METATYPE(ImpostazioniLettura)

class tst_TestiAlunno : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test runs init and cleanup around every test function and, where there is data, around
    // every row.
    void init();
    void cleanup();
    void caratteriInstallati();
    void testiComeScritti();
    void parolePerLaVoce();
    void predefinitiComePrima();
    void pulsantiUguali();
    // Qt Test finds the rows of tavoleAdatte by the _data suffix; the two names must change
    // together.
    void tavoleAdatte_data();
    void tavoleAdatte();

  private:
    // Holds the state, the lists and the context the screens are built on, so it must outlive
    // them.
    std::unique_ptr<ContestoProva> m_prova;
};

void tst_TestiAlunno::init() { m_prova = std::make_unique<ContestoProva>(); }

void tst_TestiAlunno::cleanup()
{
    // The screens go first, because they were built on the context that reset() destroys.
    chiudiSchermi();
    m_prova.reset();
}

void tst_TestiAlunno::caratteriInstallati()
{
    // The packages the program depends on bring both reading fonts.
    QVERIFY(TestiAlunno::disponibile(ImpostazioniLettura::CarattereAndika));
    QVERIFY(TestiAlunno::disponibile(ImpostazioniLettura::CarattereOpenDyslexic));
    const TestiAlunno testi({false, ImpostazioniLettura::CarattereAndika, 0, 1});
    const QFont f = testi.carattere(Schermo::carattere("Verdana", 12), 1.0);
    // QFontInfo tells the family really used; QFont would repeat the one asked for even where it
    // is not installed.
    QCOMPARE(QFontInfo(f).family(), QStringLiteral("Andika"));
    QCOMPARE(f.letterSpacing(), 112.5);
    QVERIFY(f.wordSpacing() > 0);
}

void tst_TestiAlunno::testiComeScritti()
{
    // In capitals on the screen; the records, the report and the accessible names keep the
    // sentence as the list has it.
    m_prova->listaSoggettoPredicato("Il cane,abbaia\r\nLa gru,è già partita\r\n");
    StatoApplicazione &stato = m_prova->stato;
    stato.accesso.Lettura.StampatoMaiuscolo = true;
    stato.accesso.Lettura.Carattere = ImpostazioniLettura::CarattereAndika;
    // The draw of 0.6 leads to the second of the two sentences, on which all the checks below
    // rely.
    stato.casuale.impostaSequenza(Uso::Frase, {0.6, 0.0});
    stato.casuale.impostaSequenza(Uso::Posti, {0.2, 0.0});
    auto *s = new Form1(m_prova->contesto);
    Schermo::mostraSchermoIntero(s);
    const TurnoComponi *t = s->turno();
    for (int i = 0; i < 2; ++i) {
        // The order of the cards is not taken for granted: each is compared with the turn's own
        // text for that place, and the two checks after the loop accept either position.
        QCOMPARE(s->carta(i)->text(), t->carta(i).toUpper());
        QCOMPARE(s->carta(i)->accessibleName(), t->carta(i));
        QCOMPARE(QFontInfo(s->carta(i)->font()).family(), QStringLiteral("Andika"));
    }
    QVERIFY(s->carta(0)->text() == QStringLiteral("LA GRU") ||
            s->carta(1)->text() == QStringLiteral("LA GRU"));
    QVERIFY(s->carta(0)->text() == QString::fromUtf8("È GIÀ PARTITA") ||
            s->carta(1)->text() == QString::fromUtf8("È GIÀ PARTITA"));
    QCOMPARE(s->cornice()->pulsanteAvanti()->text(), QStringLiteral("AVANTI"));
    QCOMPARE(s->cornice()->pulsanteAvanti()->accessibleName(), QStringLiteral("avanti"));
    // Whatever this label says, it must equal its own upper case.
    QCOMPARE(s->findChild<QLabel *>(QStringLiteral("Label6_0"))->text(),
             s->findChild<QLabel *>(QStringLiteral("Label6_0"))->text().toUpper());

    // Both cards dropped on their targets: the report has the sentence as written.
    const int soggetto = t->carta(0) == QStringLiteral("La gru") ? 0 : 1;
    // The subject card goes on target 0 and the other on target 1: if "La gru" is card 1,
    // `soggetto` is 1 and card 0 goes on target 1.
    s->dropSuBersaglio(soggetto, 0);
    s->dropSuBersaglio(1 - soggetto, 1);
    QVERIFY(s->cornice()->pulsanteAvanti()->isEnabled());
    const QString report = s->cornice()->report().testo();
    QVERIFY2(report.contains(QString::fromUtf8("La gru è già partita")), qPrintable(report));
    QVERIFY(!report.contains(QStringLiteral("GRU")));
    QCOMPARE(s->bersaglio(0)->text(), QStringLiteral("LA GRU"));
    // The target's name has words of its own before the colon, so only its end is compared.
    QVERIFY(s->bersaglio(0)->accessibleName().endsWith(QStringLiteral(": La gru")));
}

void tst_TestiAlunno::parolePerLaVoce()
{
    // Reading aloud hears the words as written, never capitals to spell out; on the word-order
    // screen too, where the words are buttons.
    m_prova->lista(TipoLista::FrasiDaOrdinare, "Il sole sorge\r\n");
    StatoApplicazione &stato = m_prova->stato;
    stato.accesso.Lettura.StampatoMaiuscolo = true;
    stato.accesso.LetturaAdAltaVoce = true;
    stato.impostazioni.ModalitaInput = ModoScansioneManuale;
    stato.casuale.impostaSequenza(Uso::Frase, {0.0});
    // Opened through the registry; the cast proves that entry 0 is the word-order screen.
    auto *s = qobject_cast<Form8 *>(creaSchermoEsercizio(0, m_prova->contesto));
    QVERIFY(s);
    Schermo::mostraSchermoIntero(s);
    Pupillo p{s->scansione(), ModoScansioneManuale};
    // Each Next moves the highlight, and reading aloud follows it; the texts read are gathered in
    // `letti`.
    for (int i = 0; i < 3; ++i)
        p.successivo();
    const QStringList &letti = m_prova->lettore.letti;
    // Without this check a silent reader would pass, since the loop would have nothing to compare.
    QVERIFY(!letti.isEmpty());
    for (const QString &l : letti)
        QVERIFY2(l != l.toUpper(), qPrintable(l));
    // Set once a button has really been compared, so that the test cannot pass by skipping them
    // all.
    bool maiuscole = false;
    for (int i = 0; i < kMassimoParole; ++i) {
        PulsanteParola *b = s->pulsanteParola(i);
        // Hidden and nameless places hold no word, and a used word's button bears a fixed name
        // that is not its caption.
        if (!b->isVisible() || b->accessibleName().isEmpty() ||
            b->accessibleName() == QStringLiteral("Parola già usata"))
            continue;
        QCOMPARE(b->didascalia(), b->accessibleName().toUpper());
        QCOMPARE(b->etichetta()->accessibleName(), b->accessibleName());
        maiuscole = true;
    }
    QVERIFY(maiuscole);
}

void tst_TestiAlunno::predefinitiComePrima()
{
    // With every reading setting at its default the screens draw their texts in the fonts they
    // were designed with and as the list writes them.
    m_prova->listaSoggettoPredicato("Il cane,abbaia\r\n");
    auto *s = new Form1(m_prova->contesto);
    Schermo::mostraSchermoIntero(s);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(s->carta(i)->text(), s->turno()->carta(i));
        // No accessible name is set when the text shown is already the one written; the capitals
        // test above expects one.
        QCOMPARE(s->carta(i)->accessibleName(), QString());
        // Zero is what QFont gives when no spacing was ever set.
        QCOMPARE(s->carta(i)->font().letterSpacing(), 0.0);
        QCOMPARE(s->carta(i)->font().wordSpacing(), 0.0);
    }
    QCOMPARE(s->cornice()->pulsanteAvanti()->text(), QStringLiteral("avanti"));
    QCOMPARE(s->cornice()->pulsanteAvanti()->accessibleName(), QString());
}

void tst_TestiAlunno::pulsantiUguali()
{
    // The question buttons stay alike, all in the size the longest question fits, larger than
    // designed where every one fits so.
    m_prova->lista(TipoLista::Espansioni, "Il bambino corre,velocemente,come\r\n");
    // The first setting is the widest and only has to keep the buttons alike; the second, in lower
    // case, must also enlarge them.
    for (const ImpostazioniLettura &l :
         {ImpostazioniLettura{true, ImpostazioniLettura::CarattereOpenDyslexic,
                              ImpostazioniLettura::DimensioneMassima,
                              ImpostazioniLettura::SpaziaturaAmpia},
          ImpostazioniLettura{false, ImpostazioniLettura::CarattereProgramma,
                              ImpostazioniLettura::DimensionePiuGrande,
                              ImpostazioniLettura::SpaziaturaNormale}}) {
        m_prova->stato.accesso.Lettura = l;
        auto *s = new Form7(m_prova->contesto);
        Schermo::mostraSchermoIntero(s);
        // Read before the setting is changed below, and used as the measure for the other buttons,
        // which must match it exactly.
        const qreal punti = s->pulsanteDomanda(0)->font().pointSizeF();
        for (int i = 1; i < TurnoDomande::kPulsanti; ++i)
            QCOMPARE(s->pulsanteDomanda(i)->font().pointSizeF(), punti);
        if (!l.StampatoMaiuscolo) {
            // Default settings for a second screen, to learn the designed size; the loop puts its
            // own setting in again at the start of each pass.
            m_prova->stato.accesso.Lettura = {};
            auto *normale = new Form7(m_prova->contesto);
            Schermo::mostraSchermoIntero(normale);
            QVERIFY(punti > normale->pulsanteDomanda(0)->font().pointSizeF());
            normale->close();
        }
        s->close();
    }
}

void tst_TestiAlunno::tavoleAdatte_data()
{
    QTest::addColumn<int>("voce");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QSize>("dimensione"); // of the surface; empty: the design size
    QTest::addColumn<ImpostazioniLettura>("lettura");
    // Four combinations of mode and size for each exercise, each with all the settings: 84 rows
    // per exercise with the 21 settings of tutteLeOpzioni.
    for (const VoceEsercizio &e : registroEsercizi())
        for (int modo : {int(ModoMouse), int(ModoScansioneManuale)})
            for (const QSize &d : {QSize(1024, 768), QSize()})
                for (const Opzioni &o : tutteLeOpzioni())
                    QTest::addRow("%d-%s-%s-%s", e.voce, nomeModo(modo),
                                  d.isEmpty() ? "progetto" : "1024x768", o.nome)
                        << e.voce << modo << d << o.lettura;
}

void tst_TestiAlunno::tavoleAdatte()
{
    // Every board with the longest sentences, at 1024×768 and at the design size, in every
    // reading setting: each text whole inside its box, no text over another, nothing off the
    // screen, the highlight round the whole choice.
    QFETCH(int, voce);
    QFETCH(int, modo);
    QFETCH(QSize, dimensione);
    QFETCH(ImpostazioniLettura, lettura);
    m_prova->usaDatiDelProgramma(QStringLiteral(LESSIVO_DATI_SORGENTE));
    // All six kinds are replaced, so that whichever list the exercise of this row uses is a long
    // one.
    for (TipoLista tipo :
         {TipoLista::FrasiDaOrdinare, TipoLista::SoggettoPredicato, TipoLista::Predicato,
          TipoLista::Soggetto, TipoLista::Componi, TipoLista::Espansioni}) {
        const QByteArray lista = listaLunga(m_prova->stato.percorsoPredefinito(tipo), tipo);
        QVERIFY(!lista.isEmpty());
        m_prova->lista(tipo, lista);
    }
    // Set before the screen is opened, as in the other tests.
    m_prova->stato.accesso.Lettura = lettura;
    // The treebank-like sentence first.
    m_prova->stato.casuale.impostaSequenza(Uso::Frase,
                                           {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9});
    SchermoEsercizio *s = apriEsercizio<SchermoEsercizio>(*m_prova, voce, modo);
    QVERIFY(s);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    if (dimensione.isEmpty()) {
        s->showNormal();
        // Measured after showNormal, when the window is no longer full screen. The design size is
        // that of the surface, so the room taken by the bars is added: with 46 pixels of bars the
        // window becomes 800×606.
        const QSize attorno = s->size() - s->centralWidget()->size();
        s->resize(QSize(800, 560) + attorno);
    } else {
        s->showNormal();
        // Here the size is the whole window's, bars included, so the surface gets less than 768 in
        // height.
        s->resize(dimensione);
    }
    // Lets the resize and the new layout be carried out before anything is measured.
    QCoreApplication::processEvents();
    // A board without a sentence would have next to no text and pass the measuring for nothing.
    QVERIFY(!s->turnoBase()->nessunaFrase());
    const QStringList errori = fuoriPosto(s);
    QVERIFY2(errori.isEmpty(), qPrintable(errori.join(QStringLiteral("; "))));
    // Null where nothing is highlighted, and then there is nothing to check.
    if (QWidget *scelta = s->sceltaEvidenziata()) {
        for (const Evidenziatore *e : s->centralWidget()->findChildren<Evidenziatore *>()) {
            // The surface can hold several highlights; only a visible one that touches the choice
            // has to enclose it.
            if (!e->isVisibleTo(s) || !e->geometry().intersects(scelta->geometry()))
                continue;
            QVERIFY2(e->geometry().contains(scelta->geometry()), qPrintable(e->objectName()));
        }
    }
}

QTEST_MAIN(tst_TestiAlunno)
#include "tst_testialunno.moc"
