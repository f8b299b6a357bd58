#pragma once
// The "Lettura" group on the input-mode screen, in every mode: how the pupil's texts are drawn on
// the exercise screens ("Stampato maiuscolo", "Carattere", "Dimensione del testo",
// "Spaziatura"). A reading font missing on this computer is said on a line below the group; the
// texts then stand in the program's own. A change goes into the record at once.

#include <QObject>

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;
struct ImpostazioniLettura;

class SceltaLettura : public QObject
{
    Q_OBJECT
  public:
    // The group stands on `superficie` at its design place, in the column right of the pupil's
    // other settings, below the highlight colour; `lettura` is the record the screen edits.
    SceltaLettura(ImpostazioniLettura &lettura, QWidget *superficie);

    // Shows the choices as the record holds them.
    void mostra();
    // The line for a reading font missing here (empty when the chosen font is installed).
    static QString testoMancante(qint16 carattere);

    QLabel *titolo() const { return m_titolo; }
    QCheckBox *casellaMaiuscolo() const { return m_maiuscolo; }
    QComboBox *sceltaCarattere() const { return m_carattere; }
    QComboBox *sceltaDimensione() const { return m_dimensione; }
    QComboBox *sceltaSpaziatura() const { return m_spaziatura; }
    QLabel *notaCarattere() const { return m_nota; }

  private:
    QComboBox *creaScelta(QWidget *superficie, const char *nome, const char *oggetto, int y,
                          const QStringList &voci, qint16 ImpostazioniLettura::*campo);

    ImpostazioniLettura &m_lettura;
    QLabel *m_titolo;
    QCheckBox *m_maiuscolo;
    QComboBox *m_carattere = nullptr;
    QComboBox *m_dimensione = nullptr;
    QComboBox *m_spaziatura = nullptr;
    QLabel *m_nota;
};
