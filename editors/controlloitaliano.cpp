/*
 * Keeps one on/off choice and the single Ortografia object that serves it. ortografia() builds
 * that object when first asked with the check on, and cambiato goes out after a change of the
 * choice or of the dictionary folder.
 */
#include "controlloitaliano.h"

#include "core/statoapplicazione.h"
#include "editors/impostazionieditor.h"
#include "editors/ortografia.h"
#include "lists/scritturafile.h"
#include "platform/messaggi.h"

#include <QWidget>

ControlloItaliano::ControlloItaliano(StatoApplicazione &stato, QWidget *schermo)
    : QObject(schermo), m_stato(stato), m_schermo(schermo),
      m_attivo(CaricaControlloItaliano(stato.cartellaImpostazioni)),
      m_cartellaDizionari(QStringLiteral(LESSIVO_CARTELLA_DIZIONARI))
{}

void ControlloItaliano::imposta(bool attivo)
{
    // No file write, signal or notice when nothing changes.
    if (attivo == m_attivo)
        return;
    m_attivo = attivo;
    int errore = 0;
    if (!SalvaControlloItaliano(attivo, m_stato.cartellaImpostazioni, &errore))
        Messaggi::errore(m_schermo, messaggioSalvataggio(errore));
    // Before the notice, so listeners have already been told of the new choice when it appears.
    Q_EMIT cambiato(attivo);
    avvisaSeManca();
}

void ControlloItaliano::impostaCartellaDizionari(const QString &cartella)
{
    m_cartellaDizionari = cartella;
    // Pointers got earlier from ortografia() end here, so cambiato is sent even with the choice
    // unchanged; the next call builds a new object on the new folder.
    delete m_ortografia;
    m_ortografia = nullptr;
    Q_EMIT cambiato(m_attivo);
}

Ortografia *ControlloItaliano::ortografia()
{
    // Switching off keeps the object, and switching on again finds it still there.
    if (!m_attivo)
        return nullptr;
    if (!m_ortografia)
        m_ortografia = new Ortografia(m_cartellaDizionari,
                                      percorsoDizionarioScuola(m_stato.cartellaImpostazioni), this);
    return m_ortografia;
}

void ControlloItaliano::avvisaSeManca()
{
    const Ortografia *o = ortografia();
    if (!o || o->disponibile() || m_stato.dettoSenzaDizionario)
        return;
    // Kept in the application's state, so another editor sharing it does not repeat the notice.
    m_stato.dettoSenzaDizionario = true;
    Messaggi::informazione(m_schermo, messaggioSenzaDizionario());
}

QString ControlloItaliano::messaggioSenzaDizionario()
{
    return QStringLiteral("Su questo computer manca il dizionario italiano (il pacchetto "
                          "hunspell-it): l'ortografia delle frasi non viene controllata. Gli "
                          "altri controlli della lista restano.");
}

QString ControlloItaliano::messaggioSalvataggio(int errore)
{
    const QString motivo = Testo::motivoErrore(errore);
    return QStringLiteral("Non è stato possibile ricordare la scelta per le prossime volte.%1")
        .arg(motivo.isEmpty() ? QString() : u' ' + motivo);
}
