#pragma once
// The feedback sounds: one of four cheerful sounds for a right answer, one gentle sound for a
// wrong one, played without waiting; a new sound cuts the one playing.

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

class Casuale;
class QSoundEffect;
struct Impostazioni;

// Where the sounds go: tests watch the calls through their own player.
class RiproduttoreSuoni
{
  public:
    virtual ~RiproduttoreSuoni() = default;
    virtual void riproduci(const QString &percorso) = 0;
};

// Plays WAV files through Qt Multimedia. A missing file gives the system beep; a machine
// without a sound device plays nothing and never waits.
class RiproduttoreQt : public QObject, public RiproduttoreSuoni
{
    Q_OBJECT
  public:
    explicit RiproduttoreQt(QObject *parent = nullptr);
    void riproduci(const QString &percorso) override;

  private:
    QHash<QString, QSoundEffect *> m_effetti;
};

class Suoni
{
  public:
    Suoni(const Impostazioni &impostazioni, Casuale &casuale, const QString &cartellaProgramma,
          RiproduttoreSuoni &riproduttore);

    void SuonoGiusto();
    void SuonoSbagliato();

  private:
    const Impostazioni &m_impostazioni;
    Casuale &m_casuale;
    QString m_cartella;
    RiproduttoreSuoni &m_riproduttore;
};
