#pragma once
// The review boxes of the pupil at work, list by list, as the exercise screens ask for them:
// none for the guest or with "Ripasso delle frasi sbagliate" off, so that their draws stay blind.
// A list's boxes are made at its first use in the run and kept until another pupil works.

#include "core/ripasso.h"

#include <QObject>
#include <QString>
#include <QUuid>
#include <map>
#include <memory>

struct StatoApplicazione;

class RipassiAlunno : public QObject, public FonteRipasso
{
    Q_OBJECT
  public:
    explicit RipassiAlunno(StatoApplicazione &stato, QObject *parent = nullptr);
    ~RipassiAlunno() override;

    Ripasso *ripassoDi(const QString &lista) override;

  private:
    StatoApplicazione &m_stato;
    QUuid m_alunno; // whose boxes are kept
    std::map<QString, std::unique_ptr<Ripasso>> m_liste;
};
