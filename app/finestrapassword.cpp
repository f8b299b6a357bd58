/*
 * Asks for the teacher's password, or sets, changes and removes it, with ChiaveDocente deciding
 * the outcome. The constructor builds only the fields that the use and the state at opening call
 * for, then shows damage or a wait still running. conferma and rimuovi check the input locally
 * first, take the bytes out of the fields and pass them to ChiaveDocente; acceptance closes the
 * dialog, and other results go to rifiutata. A wrong password leads to aggiornaAttesa, which keeps
 * the buttons disabled and polls the remaining wait through the timer until it is zero.
 */
#include "finestrapassword.h"

#include "lists/scritturafile.h"
#include "platform/messaggi.h"
#include "platform/schermo.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The countdown is redrawn often enough that its seconds never lag behind by one.
constexpr int kPassoAttesaMs = 200;

// The password's bytes as the lock takes them; the lock wipes them.
QByteArray byteDi(QLineEdit *campo)
{
    // Reading a field empties it too, so after a rejected try the password must be typed again.
    QByteArray byte = campo->text().toUtf8();
    campo->clear();
    return byte;
}
} // namespace

// m_stato is read once here and decides the layout: m_password is created for Accesso, or for
// Modifica when a password exists, and m_rimuovi only in the latter case. The other methods
// therefore test these pointers before using them, except where their presence is implied.
FinestraPassword::FinestraPassword(ChiaveDocente &chiave, Uso uso, QWidget *parent)
    : QDialog(parent), m_chiave(chiave), m_uso(uso), m_stato(chiave.stato())
{
    setObjectName(QStringLiteral("FinestraPassword"));
    setWindowTitle(QStringLiteral("Password dell'insegnante"));
    setFont(Schermo::carattere("Arial", 12));
    auto *colonna = new QVBoxLayout(this);

    m_spiegazione = new QLabel(this);
    m_spiegazione->setObjectName(QStringLiteral("spiegazione"));
    m_spiegazione->setWordWrap(true);
    m_spiegazione->setMinimumWidth(460);
    colonna->addWidget(m_spiegazione);
    m_campi = new QFormLayout;
    colonna->addLayout(m_campi);

    const bool conPassword = m_stato == ChiaveDocente::Stato::ConPassword;
    if (uso == Accesso) {
        m_spiegazione->setText(QStringLiteral("Questa parte del programma è riservata "
                                              "all'insegnante. Scrivi la password."));
        m_password = campo(QStringLiteral("Password"), "password");
    } else {
        m_spiegazione->setText(
            conPassword
                ? QStringLiteral("Scrivi la password attuale. Poi, per cambiarla, scrivi due volte "
                                 "quella nuova e premi «Salva»; per rimuoverla premi «Rimuovi la "
                                 "password».")
                : QStringLiteral("Con una password, «Modalità di input», «Creazione nuovi archivi» "
                                 "e «Alunni» si aprono solo a chi la conosce. Scegli almeno %1 "
                                 "caratteri (meglio qualche parola) e non dimenticarla: se la "
                                 "perdi, solo l'amministratore del computer può rimuoverla.")
                      .arg(kLunghezzaMinima));
        if (conPassword)
            m_password = campo(QStringLiteral("Password attuale"), "attuale");
        m_nuova = campo(QStringLiteral("Nuova password"), "nuova");
        m_ripeti = campo(QStringLiteral("Ripeti la nuova password"), "ripeti");
    }

    m_avviso = new QLabel(this);
    m_avviso->setObjectName(QStringLiteral("avviso"));
    m_avviso->setWordWrap(true);
    m_avviso->setStyleSheet(QStringLiteral("color: #A00000"));
    colonna->addWidget(m_avviso);

    auto *pulsanti = new QHBoxLayout;
    colonna->addLayout(pulsanti);
    if (uso == Modifica && conPassword) {
        m_rimuovi = new QPushButton(QStringLiteral("Rimuovi la password"), this);
        m_rimuovi->setObjectName(QStringLiteral("rimuovi"));
        // Push buttons in a QDialog are auto-default, so with the focus here Return would press
        // this one; switched off, Return goes to m_conferma.
        m_rimuovi->setAutoDefault(false);
        connect(m_rimuovi, &QPushButton::clicked, this, &FinestraPassword::rimuovi);
        pulsanti->addWidget(m_rimuovi);
    }
    pulsanti->addStretch();
    m_conferma =
        new QPushButton(uso == Accesso ? QStringLiteral("OK") : QStringLiteral("Salva"), this);
    m_conferma->setObjectName(QStringLiteral("conferma"));
    m_conferma->setDefault(true);
    connect(m_conferma, &QPushButton::clicked, this, &FinestraPassword::conferma);
    pulsanti->addWidget(m_conferma);
    m_annulla = new QPushButton(QStringLiteral("Annulla"), this);
    m_annulla->setObjectName(QStringLiteral("annulla"));
    m_annulla->setAutoDefault(false);
    connect(m_annulla, &QPushButton::clicked, this, &QDialog::reject);
    pulsanti->addWidget(m_annulla);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("timerAttesa"));
    m_timer->setInterval(kPassoAttesaMs);
    connect(m_timer, &QTimer::timeout, this, &FinestraPassword::aggiornaAttesa);

    // Damage takes precedence, since the fields are then disabled anyway. aggiornaAttesa is called
    // only with a wait left: with none it would greet a newly opened dialog with «Password
    // sbagliata: riprova.».
    if (m_stato == ChiaveDocente::Stato::Danneggiata)
        mostraDanneggiata();
    else if (m_password && m_chiave.attesaMs() > 0) // the wait of an earlier try goes on
        aggiornaAttesa();
}

QLineEdit *FinestraPassword::campo(const QString &etichetta, const char *oggetto)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QLatin1String(oggetto));
    e->setEchoMode(QLineEdit::Password);
    e->setMaxLength(256);
    e->setFont(Schermo::carattere("Arial", 14.25));
    m_campi->addRow(etichetta, e); // the label is the field's buddy: a screen reader names it
    return e;
}

QString FinestraPassword::testoAttesa(qint64 ms)
{
    // Rounds up so that the text does not say 0 seconds while a wait remains: 1 ms and 1000 ms
    // both give 1, 1001 ms gives 2. aggiornaAttesa calls this only with a positive wait.
    const qint64 secondi = (ms + 999) / 1000;
    return secondi == 1
               ? QStringLiteral("Password sbagliata: puoi riprovare tra 1 secondo.")
               : QStringLiteral("Password sbagliata: puoi riprovare tra %1 secondi.").arg(secondi);
}

void FinestraPassword::aggiornaAttesa()
{
    // The remaining time is read from m_chiave at each tick rather than counted down here, so late
    // ticks cause no drift. A rejection without a wait goes straight on to the retry text, and the
    // timer is not started.
    const qint64 ms = m_chiave.attesaMs();
    m_conferma->setEnabled(ms == 0);
    if (m_rimuovi)
        m_rimuovi->setEnabled(ms == 0);
    if (ms > 0) {
        m_avviso->setText(testoAttesa(ms));
        if (!m_timer->isActive())
            m_timer->start();
        return;
    }
    m_timer->stop();
    m_avviso->setText(QStringLiteral("Password sbagliata: riprova."));
    if (m_password)
        m_password->setFocus();
}

void FinestraPassword::mostraDanneggiata()
{
    // Without the stop, a tick with no wait left would enable m_conferma again.
    m_timer->stop();
    m_spiegazione->setText(
        QStringLiteral("Il file della password dell'insegnante, %1, è danneggiato o non si può "
                       "leggere: le schermate dell'insegnante restano chiuse. L'amministratore del "
                       "computer può cancellare il file: il programma ripartirà senza password e "
                       "se ne potrà impostare una nuova.")
            .arg(QDir::toNativeSeparators(m_chiave.percorso())));
    for (QLineEdit *e : {m_password, m_nuova, m_ripeti})
        if (e)
            e->setEnabled(false);
    m_conferma->setEnabled(false);
    if (m_rimuovi)
        m_rimuovi->setEnabled(false);
    m_avviso->clear();
}

// Turns a result other than acceptance into what the user sees. errore and cosa matter only for
// NonScritta, so the Accesso branch of conferma passes 0 and an empty text; cosa is a verb phrase
// that completes the sentence, as «rimuovere il file» followed by the path. The dialog stays open
// in each case, so another try is possible unless the file is damaged.
void FinestraPassword::rifiutata(ChiaveDocente::Esito esito, int errore, const QString &cosa)
{
    switch (esito) {
    case ChiaveDocente::Esito::Rifiutata:
    case ChiaveDocente::Esito::Attendi:
        aggiornaAttesa();
        break;
    case ChiaveDocente::Esito::Danneggiata:
        mostraDanneggiata();
        break;
    case ChiaveDocente::Esito::NonScritta: {
        // In the shared folder only the owner of the file may replace or remove it.
        const QString motivo = Testo::motivoErrore(errore);
        Messaggi::errore(
            this, m_chiave.diAltroUtente()
                      ? QStringLiteral("La password è stata impostata da un altro utente del "
                                       "computer: solo quell'utente può cambiarla o toglierla.")
                      : QStringLiteral("Non è stato possibile %1 %2.%3")
                            .arg(cosa, QDir::toNativeSeparators(m_chiave.percorso()),
                                 motivo.isEmpty() ? QString() : u' ' + motivo));
        break;
    }
    // Both callers handle acceptance themselves; the case is listed to keep the switch complete
    // without a default.
    case ChiaveDocente::Esito::Accettata:
        break;
    }
}

void FinestraPassword::conferma()
{
    // A disabled button means a wait or a damaged file, so a direct call is refused just like a
    // click.
    if (!m_conferma->isEnabled())
        return;
    // A new try: what the dialog said of the one before no longer holds, and one message is
    // shown at a time.
    m_avviso->clear();
    if (m_password && m_password->text().isEmpty()) {
        m_avviso->setText(m_uso == Accesso ? QStringLiteral("Scrivi la password.")
                                           : QStringLiteral("Scrivi la password attuale."));
        return;
    }
    if (m_uso == Accesso) {
        QByteArray password = byteDi(m_password);
        const ChiaveDocente::Esito esito = m_chiave.prova(password);
        if (esito == ChiaveDocente::Esito::Accettata)
            accept();
        else
            rifiutata(esito, 0, QString());
        return;
    }
    // The checks on the new password come before byteDi empties the fields and before
    // ChiaveDocente is asked: a short or mistyped new password costs no try and leaves the current
    // one in its field. size() counts UTF-16 units, spaces included, so a character outside the
    // basic plane counts as two.
    if (m_nuova->text().size() < kLunghezzaMinima) {
        m_avviso->setText(QStringLiteral("La nuova password deve avere almeno %1 caratteri.")
                              .arg(kLunghezzaMinima));
        return;
    }
    if (m_nuova->text() != m_ripeti->text()) {
        m_avviso->setText(QStringLiteral("Le due nuove password non sono uguali: scrivile di "
                                         "nuovo."));
        m_nuova->clear();
        m_ripeti->clear();
        m_nuova->setFocus();
        return;
    }
    // Without a current password there is no m_password, and cambia receives an empty array in its
    // place.
    QByteArray attuale = m_password ? byteDi(m_password) : QByteArray();
    QByteArray nuova = byteDi(m_nuova);
    m_ripeti->clear();
    int errore = 0;
    const ChiaveDocente::Esito esito = m_chiave.cambia(attuale, nuova, &errore);
    if (esito != ChiaveDocente::Esito::Accettata) {
        rifiutata(esito, errore, QStringLiteral("salvare la password nel file"));
        return;
    }
    Messaggi::informazione(this, QStringLiteral("La password è stata salvata: da ora «Modalità "
                                                "di input», «Creazione nuovi archivi» e "
                                                "«Alunni» la chiedono."));
    accept();
}

void FinestraPassword::rimuovi()
{
    if (!m_rimuovi || !m_rimuovi->isEnabled())
        return;
    m_avviso->clear();
    // m_rimuovi is created only along with m_password, so getting past the test above means this
    // field exists.
    if (m_password->text().isEmpty()) {
        m_avviso->setText(QStringLiteral("Scrivi la password attuale."));
        return;
    }
    QByteArray attuale = byteDi(m_password);
    int errore = 0;
    const ChiaveDocente::Esito esito = m_chiave.rimuovi(attuale, &errore);
    if (esito != ChiaveDocente::Esito::Accettata) {
        rifiutata(esito, errore, QStringLiteral("rimuovere il file"));
        return;
    }
    Messaggi::informazione(this, QStringLiteral("La password è stata rimossa: le schermate "
                                                "dell'insegnante si aprono senza chiederla."));
    accept();
}
