#pragma once
// The feedback sounds' player of the module "lessivo_suoni": WAV files through Qt Multimedia.

#include "suoni.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

// A missing file gives the system beep; a machine without a sound device plays nothing and never
// waits.
class RiproduttoreQt : public QObject, public RiproduttoreSuoni
{
    Q_OBJECT
  public:
    explicit RiproduttoreQt(QObject *parent = nullptr);
    void riproduci(const QString &percorso) override;

  private:
    QHash<QString, QSoundEffect *> m_effetti;
};
