// The turn as it ended, which the turn base tells whoever keeps a pupil's results: its right
// answers' sentences, its wrong tries and its time, each turn counted from its own start.

#include "core/casuale.h"
#include "exercises/comune/turnobase.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// A turn whose answers the test gives: each wrong or right step, and the one that completes it.
class TurnoProva : public TurnoBase
{
  public:
    using TurnoBase::TurnoBase;
    void NuovoTurno() override { iniziaTurno(false); }
    void sbaglia() { Q_EMIT esito(false, rigaErrore()); }
    void indovina(const QString &riga) { Q_EMIT esito(true, riga); }
    void completa(const QString &riga) { completaTurno(riga); }
};
} // namespace

class tst_TurnoBase : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void turnoConcluso();
};

void tst_TurnoBase::turnoConcluso()
{
    const QList<Frase> frasi;
    Casuale casuale;
    TurnoProva t(frasi, casuale);
    qint64 adesso = 100;
    t.impostaOrologio([&adesso] { return adesso; });
    QList<TurnoConcluso> conclusi;
    connect(&t, &TurnoBase::concluso, this, [&conclusi](const TurnoConcluso &c) { conclusi << c; });
    QSignalSpy completi(&t, &TurnoBase::turnoCompleto);

    // A board of pairs: every right pair's sentence, blanks as the report pads them dropped.
    t.NuovoTurno();
    t.sbaglia();
    t.indovina(QStringLiteral("Il cane abbaia"));
    t.sbaglia();
    t.indovina(QString());
    adesso = 2600;
    t.completa(QStringLiteral("  La mamma   cucina "));
    QCOMPARE(completi.count(), 1);
    QCOMPARE(conclusi.size(), 1);
    QCOMPARE(conclusi.at(0).frase, QStringLiteral("Il cane abbaia / La mamma cucina"));
    QCOMPARE(conclusi.at(0).errati, 2);
    QCOMPARE(conclusi.at(0).durataMs, qint64(2500));

    // A wrong click after the end belongs to no turn; the next one starts from nothing.
    t.sbaglia();
    adesso = 3000;
    t.NuovoTurno();
    adesso = 3400;
    t.completa(QStringLiteral("Il sole splende"));
    QCOMPARE(conclusi.size(), 2);
    QCOMPARE(conclusi.at(1).frase, QStringLiteral("Il sole splende"));
    QCOMPARE(conclusi.at(1).errati, 0);
    QCOMPARE(conclusi.at(1).durataMs, qint64(400));
}

QTEST_MAIN(tst_TurnoBase)
#include "tst_turnobase.moc"
