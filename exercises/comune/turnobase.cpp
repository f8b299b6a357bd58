#include "turnobase.h"

#include "core/casuale.h"

namespace {
constexpr int kMassimoEstrazioni = 1000;
} // namespace

QString TurnoBase::rigaErrore() { return QStringLiteral("    *** Errore "); }

TurnoBase::TurnoBase(Casuale &casuale, QObject *parent) : QObject(parent), m_casuale(casuale) {}

int TurnoBase::estraiFrase(int n, const std::function<bool(int)> &usabile)
{
    bool qualcuna = false;
    for (int i = 1; i <= n && !qualcuna; ++i)
        qualcuna = usabile(i);
    if (!qualcuna)
        return 0;
    for (int tentativi = 0;; ++tentativi) {
        int k = m_casuale.intero(n, Uso::Frase) + 1;
        if (tentativi >= kMassimoEstrazioni)
            while (!usabile(k))
                k = k % n + 1;
        if (usabile(k))
            return k;
    }
}

void TurnoBase::iniziaTurno(bool nessuna)
{
    m_nessunaFrase = nessuna;
    m_avantiAcceso = false;
    Q_EMIT turnoIniziato();
}

void TurnoBase::completaTurno(const QString &riga)
{
    m_avantiAcceso = true;
    Q_EMIT esito(true, riga);
    Q_EMIT turnoCompleto();
}
