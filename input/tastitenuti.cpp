/*
 * Stamps each key with the time of its last event, so that a key whose release never arrives
 * expires by age alone.
 */
#include "tastitenuti.h"

#include <QCoreApplication>

namespace {
const QString kNome = QStringLiteral("TastiTenuti");
}

TastiTenuti::TastiTenuti(QObject *parent) : QObject(parent)
{
    setObjectName(kNome);
    m_orologio.start();
}

TastiTenuti *TastiTenuti::perApplicazione()
{
    // The application object must exist by now: it is searched here and becomes the record's
    // parent.
    QCoreApplication *app = QCoreApplication::instance();
    if (auto *t = app->findChild<TastiTenuti *>(kNome, Qt::FindDirectChildrenOnly))
        return t;
    return new TastiTenuti(app);
}

void TastiTenuti::giu(int tasto) { m_giu.insert(tasto, m_orologio.elapsed()); }

void TastiTenuti::su(int tasto) { m_giu.remove(tasto); }

bool TastiTenuti::tenuto(int tasto) const
{
    const auto t = m_giu.constFind(tasto);
    return t != m_giu.cend() && m_orologio.elapsed() - *t <= kTenutoMs;
}
