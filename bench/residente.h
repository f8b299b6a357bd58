#pragma once
// The resident size of this process, as the kernel counts it in /proc/self/smaps_rollup: every
// page in memory (RSS), each shared page divided among the processes that map it (PSS), and the
// pages of this process alone (USS), in KB. Header-only: the bare window links nothing of ours.

#include <QFile>
#include <QList>
#include <cstdio>

struct Residente {
    double rss = -1;
    double pss = -1;
    double uss = -1;
};

inline Residente residenteOra()
{
    Residente r;
    QFile f(QStringLiteral("/proc/self/smaps_rollup"));
    if (!f.open(QIODevice::ReadOnly))
        return r;
    double privato = 0;
    for (const QByteArray &riga : f.readAll().split('\n')) {
        const QList<QByteArray> campi = riga.simplified().split(' ');
        if (campi.size() < 2)
            continue;
        const double kb = campi.at(1).toDouble();
        if (campi.at(0) == "Rss:")
            r.rss = kb;
        else if (campi.at(0) == "Pss:")
            r.pss = kb;
        else if (campi.at(0) == "Private_Clean:" || campi.at(0) == "Private_Dirty:")
            privato += kb;
    }
    r.uss = privato;
    return r;
}

// One line for the parent process: what was reached, then the three sizes.
inline void riportaResidente(const char *fase)
{
    const Residente r = residenteOra();
    std::printf("%s %.0f %.0f %.0f\n", fase, r.rss, r.pss, r.uss);
    std::fflush(stdout);
}
