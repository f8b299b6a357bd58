#pragma once
// The feedback sounds: one of four cheerful sounds for a right answer, one gentle sound for a
// wrong one, played without waiting; a new sound cuts the one playing. And the clicks of the
// highlight's steps, for a pupil who follows the scanning by ear: their own player, so that a
// step never cuts the sound of an answer.

#include <QObject>
#include <QString>
#include <memory>

class Casuale;
struct Impostazioni;

// Where the sounds go: tests watch the calls through their own player.
class RiproduttoreSuoni
{
  public:
    virtual ~RiproduttoreSuoni() = default;
    virtual void riproduci(const QString &percorso) = 0;
    // Gets ready to play, so that the first sound waits for nothing (a player loaded at its
    // first use loads now).
    virtual void prepara() {}
};

// What the module "lessivo_suoni" gives: the player through Qt Multimedia.
class FabbricaRiproduttore
{
  public:
    virtual ~FabbricaRiproduttore() = default;
    virtual std::unique_ptr<RiproduttoreSuoni> creaRiproduttore() = 0;
};
Q_DECLARE_INTERFACE(FabbricaRiproduttore, "it.lessivo.FabbricaRiproduttore/1")

// Plays WAV files through Qt Multimedia, whose libraries come with the module "lessivo_suoni" of
// the program folder, loaded at the first sound or when the player is made ready. A missing file
// gives the system beep; a machine without a sound device plays nothing and never waits; without
// the module every sound is the system beep.
class RiproduttoreDiSistema : public RiproduttoreSuoni
{
  public:
    explicit RiproduttoreDiSistema(QString cartellaProgramma);
    ~RiproduttoreDiSistema() override;
    void riproduci(const QString &percorso) override;
    void prepara() override;
    // The module's player has been loaded (tests follow the loading through it).
    bool caricato() const { return m_reale != nullptr; }

  private:
    QString m_cartellaProgramma;
    bool m_provato = false;
    std::unique_ptr<RiproduttoreSuoni> m_reale;
};

class Suoni
{
  public:
    // `passi` plays the steps' clicks (null: `riproduttore` does).
    Suoni(const Impostazioni &impostazioni, Casuale &casuale, const QString &cartellaProgramma,
          RiproduttoreSuoni &riproduttore, RiproduttoreSuoni *passi = nullptr);

    void SuonoGiusto();
    void SuonoSbagliato();
    // With the sounds on, the player gets ready for the first sound.
    void prepara();
    // A step of the highlight onto a group, or onto one choice: whoever asks for it has the
    // pupil's "un suono a ogni passo" on; the answers' "Suoni attivati" has no say in it.
    void SuonoPasso(bool gruppo);

  private:
    const Impostazioni &m_impostazioni;
    Casuale &m_casuale;
    QString m_cartella;
    RiproduttoreSuoni &m_riproduttore;
    RiproduttoreSuoni &m_passi;
};
