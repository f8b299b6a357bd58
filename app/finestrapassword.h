#pragma once
// The teacher's password in a dialog over a screen: asked before a teacher's screen opens
// (Accesso), or set, changed and removed (Modifica), where a change or a removal asks the
// current password first. After a wrong password the confirmation stays disabled for the wait
// the lock sets, counted down on the dialog by a timer, so the program goes on meanwhile. A
// damaged lock file is said so, with the file and the way out. Mouse and keyboard, like the
// teacher's screens.

#include "core/chiavedocente.h"

#include <QDialog>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class FinestraPassword : public QDialog
{
    Q_OBJECT
  public:
    enum Uso { Accesso, Modifica };
    static constexpr int kLunghezzaMinima = 4;

    FinestraPassword(ChiaveDocente &chiave, Uso uso, QWidget *parent);

    // "OK" (Accesso) or "Salva" (Modifica).
    void conferma();
    // "Rimuovi la password".
    void rimuovi();

    QLabel *spiegazione() const { return m_spiegazione; }
    // The password asked (Accesso), or the current one (Modifica, once there is one); null
    // otherwise.
    QLineEdit *campoPassword() const { return m_password; }
    // Modifica: the new password, twice.
    QLineEdit *campoNuova() const { return m_nuova; }
    QLineEdit *campoRipeti() const { return m_ripeti; }
    QLabel *avviso() const { return m_avviso; }
    QPushButton *pulsanteConferma() const { return m_conferma; }
    // Modifica with a password; null otherwise.
    QPushButton *pulsanteRimuovi() const { return m_rimuovi; }
    QPushButton *pulsanteAnnulla() const { return m_annulla; }
    QTimer *timerAttesa() const { return m_timer; }

    static QString testoAttesa(qint64 ms);

  private:
    QLineEdit *campo(const QString &etichetta, const char *oggetto);
    // What the lock answered, when it did not accept.
    void rifiutata(ChiaveDocente::Esito esito, int errore, const QString &cosa);
    void aggiornaAttesa();
    void mostraDanneggiata();

    ChiaveDocente &m_chiave;
    Uso m_uso;
    ChiaveDocente::Stato m_stato;
    QLabel *m_spiegazione = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_nuova = nullptr;
    QLineEdit *m_ripeti = nullptr;
    QLabel *m_avviso = nullptr;
    QPushButton *m_conferma = nullptr;
    QPushButton *m_rimuovi = nullptr;
    QPushButton *m_annulla = nullptr;
    QTimer *m_timer = nullptr;
    QFormLayout *m_campi = nullptr;
};
