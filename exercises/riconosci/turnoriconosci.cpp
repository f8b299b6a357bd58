#include "turnoriconosci.h"

#include "core/casuale.h"
#include "core/colorecasuale.h"

#include <algorithm>
#include <utility>

TurnoRiconosci::TurnoRiconosci(const QList<Frase> &frasi, Casuale &casuale, RegoleRiconosci regole,
                               QObject *parent)
    : TurnoBase(frasi, casuale, parent), m_regole(std::move(regole)), m_sfondo(m_regole.sfondo)
{}

void TurnoRiconosci::NuovoTurno()
{
    if (m_regole.coloreCasuale)
        m_sfondo = ColoreCasuale(casuale());
    m_stati = {};
    // The widths come from the screen once it has drawn the new texts.
    m_larghezze = {};
    m_barra = kInizio;
    // A middle field of blanks only would show nothing to recognise: it counts as empty.
    const int k = estraiFrase([](const Frase &f) { return !f.predicato.trimmed().isEmpty(); });
    impostaIndiceFrase(k);
    if (k < 0) {
        m_parti = {};
        m_abilitate = {};
        iniziaTurno(true);
        Q_EMIT cambiato();
        return;
    }
    const Frase &f = frasi().at(k);
    const QString a = f.soggetto.trimmed();
    const QString b = f.predicato.trimmed();
    const QString c = f.espansione.trimmed();
    // The blank between two parts is carried by the part on its left.
    m_parti = {a.isEmpty() ? QString() : a + u' ', c.isEmpty() ? b : b + u' ', c};
    for (int i = 0; i < kParti; ++i)
        m_abilitate[size_t(i)] = !m_parti[size_t(i)].isEmpty();
    iniziaTurno(false);
    Q_EMIT cambiato();
}

bool TurnoRiconosci::clicca(int parte)
{
    if (m_regole.scansione || nessunaFrase() || parte < 0 || parte >= kParti ||
        !m_abilitate[size_t(parte)])
        return false;
    if (parte != kParteGiusta) {
        // Disabled: the same wrong part counts once per sentence.
        m_abilitate[size_t(parte)] = false;
        sbaglia(parte);
        return true;
    }
    m_stati[size_t(parte)] = StatoParte::Giusta;
    // Once the sentence is right no part answers: a stray click on the way to "avanti" is no
    // error.
    m_abilitate = {};
    m_riconosciute << m_parti[size_t(parte)];
    completaTurno(frase());
    Q_EMIT cambiato();
    return true;
}

void TurnoRiconosci::Confermato()
{
    if (nessunaFrase())
        return;
    if (completo()) {
        NuovoTurno();
        return;
    }
    if (tiene(kParteGiusta)) {
        m_stati[size_t(kParteGiusta)] = StatoParte::Giusta;
        m_riconosciute << m_parti[size_t(kParteGiusta)];
        completaTurno(frase());
        Q_EMIT cambiato();
        return;
    }
    // Inside the first part it is marked; anywhere else (the last part, a border between two
    // parts, past the end) the last one is.
    sbaglia(tiene(0) ? 0 : kParti - 1);
}

void TurnoRiconosci::successivo()
{
    if (nessunaFrase())
        return;
    if (completo())
        NuovoTurno();
    else
        SistemaShape();
}

void TurnoRiconosci::precedente()
{
    if (nessunaFrase())
        return;
    if (completo())
        NuovoTurno();
    else
        RetrocediShape();
}

void TurnoRiconosci::SistemaShape()
{
    if (nessunaFrase() || completo())
        return;
    const int da = m_barra;
    int a = da + kPasso;
    // A step never jumps over a part: one that would carry the bar past the start of a part
    // without stopping inside it stops inside that part.
    for (int i = 0; i < kParti; ++i) {
        const int fermata = fermataAvanti(i);
        if (fermata < 0 || da > sinistra(i) || sinistra(i) >= a)
            continue;
        if (!tiene(i, a))
            a = fermata;
        break;
    }
    if (a + kLarghezzaBarra > fineFrase())
        a = kInizio;
    m_barra = a;
    Q_EMIT cambiato();
}

void TurnoRiconosci::RetrocediShape()
{
    if (nessunaFrase() || completo())
        return;
    const int da = m_barra;
    int a = da - kPasso;
    for (int i = kParti - 1; i >= 0; --i) {
        const int fermata = fermataIndietro(i);
        if (fermata < 0 || da + kLarghezzaBarra < destra(i) || destra(i) <= a + kLarghezzaBarra)
            continue;
        if (!tiene(i, a))
            a = fermata;
        break;
    }
    if (a < kLimiteIndietro) {
        // Back from the start: into the last part that can hold the bar, so that the pupil who
        // points at the end of the sentence points at a part.
        a = kInizio;
        for (int i = kParti - 1; i >= 0; --i)
            if (fermataIndietro(i) >= 0) {
                a = fermataIndietro(i);
                break;
            }
    }
    m_barra = a;
    Q_EMIT cambiato();
}

void TurnoRiconosci::impostaLarghezze(const std::array<int, kParti> &larghezze)
{
    int prima = -1;
    for (int i = 0; i < kParti; ++i)
        if (tiene(i))
            prima = i;
    for (int i = 0; i < kParti; ++i)
        m_larghezze[size_t(i)] =
            m_parti[size_t(i)].isEmpty() ? 0 : std::max(0, larghezze[size_t(i)]);
    if (prima >= 0 && !tiene(prima) && fermataAvanti(prima) >= 0)
        m_barra = fermataAvanti(prima);
}

int TurnoRiconosci::sinistra(int i) const
{
    int x = kMargine;
    for (int j = 0; j < i; ++j)
        x += m_larghezze[size_t(j)];
    return x;
}

bool TurnoRiconosci::tiene(int parte, int x) const
{
    return x > sinistra(parte) && destra(parte) > x + kLarghezzaBarra;
}

int TurnoRiconosci::scartoDentro(int i) const
{
    // A part narrower than the usual stop allows gets the bar in its middle.
    const int w = larghezza(i);
    if (w > kScarto + kLarghezzaBarra)
        return kScarto;
    const int scarto = (w - kLarghezzaBarra) / 2;
    return scarto >= 1 ? scarto : -1;
}

int TurnoRiconosci::fermataAvanti(int i) const
{
    const int scarto = scartoDentro(i);
    return scarto < 0 ? -1 : sinistra(i) + scarto;
}

int TurnoRiconosci::fermataIndietro(int i) const
{
    const int scarto = scartoDentro(i);
    return scarto < 0 ? -1 : destra(i) - scarto - kLarghezzaBarra;
}

QString TurnoRiconosci::frase() const { return (m_parti[0] + m_parti[1] + m_parti[2]).trimmed(); }

void TurnoRiconosci::azzeraRiconosciute()
{
    m_riconosciute.clear();
    Q_EMIT cambiato();
}

void TurnoRiconosci::sbaglia(int parte)
{
    m_stati[size_t(parte)] = StatoParte::Sbagliata;
    Q_EMIT esito(false, prefissoErrore() + m_parti[size_t(parte)]);
    Q_EMIT cambiato();
}
