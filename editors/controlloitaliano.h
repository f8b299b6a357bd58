#pragma once
// Whether an editor checks the teacher's Italian, as the teacher chose on the list editor's start
// view: the choice read from and written to the settings folder, the PC's dictionaries read when
// first needed, and the notice, once a run, that the PC has no Italian dictionary.

#include <QObject>
#include <QString>

class Ortografia;
class QWidget;
struct StatoApplicazione;

class ControlloItaliano : public QObject
{
    Q_OBJECT
  public:
    // Messages open over `schermo`, which owns this.
    ControlloItaliano(StatoApplicazione &stato, QWidget *schermo);

    bool attivo() const { return m_attivo; }
    // The teacher's choice, kept for the next runs; a failed write is told and the choice holds
    // for this run.
    void imposta(bool attivo);
    // The dictionaries, read at the first call; null while the check is off.
    Ortografia *ortografia();
    // Where the Italian dictionary is looked for (tests give an empty folder).
    void impostaCartellaDizionari(const QString &cartella);
    // With the check on and no Italian dictionary on the PC: says so, the first time in the run.
    void avvisaSeManca();

    static QString messaggioSenzaDizionario();
    static QString messaggioSalvataggio(int errore);

  Q_SIGNALS:
    void cambiato(bool attivo);

  private:
    StatoApplicazione &m_stato;
    QWidget *m_schermo;
    bool m_attivo;
    QString m_cartellaDizionari;
    Ortografia *m_ortografia = nullptr;
};
