/*
 * Lets the user test, choose or give up the service name of the school's server, which is kept in
 * the settings folder. The constructor reads the saved choice to fill the field and the line on
 * what is in use. prova asks the store to try the name typed and shows the answer when it comes,
 * while usa and nessuno write the choice through salva and close the dialog only if that succeeds.
 * Messages about the name or the try go through mostraEsito, saving errors to a message box.
 */
#include "dialogoscuola.h"

#include "archivio/archivio.h"
#include "archivio/rispostaarchivio.h"
#include "archivio/scuola.h"
#include "platform/messaggi.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kNomeNonValido = QStringLiteral(
    "Il nome del servizio può contenere solo lettere senza accenti, cifre, \"_\", \".\" e \"-\", "
    "come lo scrive il file pg_service.conf tra parentesi quadre.");
const QString kNomeVuoto =
    QStringLiteral("Scrivi il nome del servizio che ti ha dato l'amministratore della rete.");

// Why the name typed cannot be used: nothing typed, or a name no service can have.
QString erroreNelNome(const QString &servizio)
{
    // Meant for names that nomeValido has refused, so whatever is not empty has a wrong form.
    return servizio.isEmpty() ? kNomeVuoto : kNomeNonValido;
}
}

DialogoScuola::DialogoScuola(const QString &cartellaImpostazioni, Archivio &archivio,
                             QWidget *parent)
    : QDialog(parent), m_cartella(cartellaImpostazioni), m_archivio(archivio)
{
    setObjectName(QStringLiteral("DialogoScuola"));
    setWindowTitle(QStringLiteral("Server della scuola"));
    auto *layout = new QVBoxLayout(this);
    auto *spiegazione = new QLabel(
        QStringLiteral("Gli alunni e i loro risultati possono stare su questo computer oppure sul "
                       "server PostgreSQL della scuola, dove li trovano tutti i computer del "
                       "laboratorio. Scrivi il nome del servizio che ti ha dato l'amministratore "
                       "della rete: l'indirizzo del server, l'utente e la password sono già nei "
                       "file di PostgreSQL (pg_service.conf e il file delle password), preparati "
                       "dall'amministratore."),
        this);
    spiegazione->setWordWrap(true);
    layout->addWidget(spiegazione);
    const ImpostazioniScuola scelta = ImpostazioniScuola::leggi(m_cartella);
    // Set once: a successful change closes the dialog, so the line has no need to be updated.
    m_inUso =
        new QLabel(scelta.attiva() ? QStringLiteral("In uso ora: il server della scuola (servizio "
                                                    "«%1»).")
                                         .arg(scelta.servizio)
                                   : QStringLiteral("In uso ora: solo questo computer."),
                   this);
    m_inUso->setObjectName(QStringLiteral("inUso"));
    m_inUso->setTextFormat(Qt::PlainText);
    layout->addWidget(m_inUso);
    auto *etichetta = new QLabel(QStringLiteral("&Nome del servizio"), this);
    m_servizio = new QLineEdit(ImpostazioniScuola::leggi(m_cartella).servizio, this);
    m_servizio->setObjectName(QStringLiteral("servizio"));
    m_servizio->setMaxLength(63);
    etichetta->setBuddy(m_servizio);
    layout->addWidget(etichetta);
    layout->addWidget(m_servizio);
    m_esito = new QLabel(this);
    m_esito->setObjectName(QStringLiteral("esito"));
    m_esito->setTextFormat(Qt::PlainText); // the server's own words and the name typed
    m_esito->setWordWrap(true);
    m_esito->setMinimumHeight(60);
    m_esito->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_esito);

    auto *pulsanti = new QDialogButtonBox(this);
    m_prova = pulsanti->addButton(QStringLiteral("&Prova collegamento"),
                                  QDialogButtonBox::ActionRole);
    m_usa = pulsanti->addButton(QStringLiteral("&Usa questo server"),
                                QDialogButtonBox::AcceptRole);
    m_nessuno = pulsanti->addButton(QStringLiteral("&Solo questo computer"),
                                    QDialogButtonBox::DestructiveRole);
    pulsanti->addButton(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    layout->addWidget(pulsanti);
    connect(m_prova, &QPushButton::clicked, this, &DialogoScuola::prova);
    connect(m_usa, &QPushButton::clicked, this, &DialogoScuola::usa);
    connect(m_nessuno, &QPushButton::clicked, this, &DialogoScuola::nessuno);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // With no server in use there is nothing to go back from.
    m_nessuno->setEnabled(ImpostazioniScuola::leggi(m_cartella).attiva());
    resize(560, sizeHint().height());
}

void DialogoScuola::mostraEsito(const QString &testo)
{
    m_esito->setText(testo);
    // Taller with a long answer of the server, never hiding it behind the buttons.
    const int altezza = layout()->totalHeightForWidth(width());
    // Wrapped text makes the height needed depend on the width, so it is computed for the present
    // width. The window only grows here; a shorter message later leaves its size alone.
    if (altezza > height())
        resize(width(), altezza);
}

// Trimmed, so that a space pasted around the name does not make it invalid.
QString DialogoScuola::nomeScritto() const { return m_servizio->text().trimmed(); }

void DialogoScuola::prova()
{
    const QString servizio = nomeScritto();
    if (!ImpostazioniScuola::nomeValido(servizio)) {
        mostraEsito(erroreNelNome(servizio));
        return;
    }
    // An older try still going is not awaited any more.
    if (m_tentativo)
        m_tentativo->deleteLater();
    RispostaArchivio *r = m_archivio.provaCollegamento(this, servizio);
    // A QPointer resets itself when the reply is deleted, so provaInCorso turns false without any
    // code here clearing it.
    m_tentativo = r;
    // The reply is released with deleteLater, not delete, because it may still be running this
    // callback and r is used again below.
    r->allaRisposta(this, [this, r](const RispostaArchivio &risposta) {
        mostraEsito(risposta.valore().toString());
        r->deleteLater();
    });
    // If the answer is already here, its text must not be replaced by the one saying the try is
    // going.
    if (!r->arrivata())
        mostraEsito(QStringLiteral("Prova del collegamento al servizio «%1» in corso… Puoi "
                                   "aspettare o chiudere questa finestra.")
                        .arg(servizio));
}

void DialogoScuola::usa()
{
    const QString servizio = nomeScritto();
    if (!ImpostazioniScuola::nomeValido(servizio)) {
        mostraEsito(erroreNelNome(servizio));
        return;
    }
    // A server that does not answer now may still be chosen: the results wait on this PC.
    if (salva(servizio))
        accept();
}

void DialogoScuola::nessuno()
{
    // What is typed in the field is ignored: the saved name becomes empty, so even an invalid text
    // does not block this choice.
    if (salva(QString()))
        accept();
}

bool DialogoScuola::salva(const QString &servizio)
{
    // Reads the settings again and replaces only the name, so that whatever else they hold is
    // written back as it was read. On failure the user is told and false is returned, which keeps
    // the dialog open for another try.
    ImpostazioniScuola scuola = ImpostazioniScuola::leggi(m_cartella);
    scuola.servizio = servizio;
    QString motivo;
    if (scuola.salva(m_cartella, &motivo))
        return true;
    Messaggi::errore(this, QStringLiteral("Non è stato possibile salvare la scelta nel file %1.%2")
                               .arg(ImpostazioniScuola::percorsoIn(m_cartella),
                                    motivo.isEmpty() ? QString() : u' ' + motivo));
    return false;
}
