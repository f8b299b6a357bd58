#pragma once
// The review boxes of the pupil at work, list by list, as the exercise screens ask for them:
// none for the guest or with "Ripasso delle frasi sbagliate" off, so that their draws stay blind.
// A list's boxes are read from the store at its first use in the run (the store keeps them with
// each turn) and kept until another pupil works.

#include "core/ripasso.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <map>
#include <memory>

class Archivio;
struct StatoApplicazione;

class RipassiAlunno : public QObject, public FonteRipasso
{
    Q_OBJECT
  public:
    explicit RipassiAlunno(StatoApplicazione &stato, QObject *parent = nullptr);
    ~RipassiAlunno() override;

    // Where the boxes are read from, from now on (null: nowhere, they start empty).
    void usaArchivio(Archivio *archivio);
    Ripasso *ripassoDi(const QString &lista) override;

  private:
    StatoApplicazione &m_stato;
    QPointer<Archivio> m_archivio;
    QUuid m_alunno; // whose boxes are kept
    std::map<QString, std::unique_ptr<Ripasso>> m_liste;
};
