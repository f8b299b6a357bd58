#include "turnoordine.h"

#include "core/casuale.h"

namespace {
bool spazio(QChar c) { return c == u' ' || c == u'\t'; }
} // namespace

TurnoOrdine::TurnoOrdine(const QList<Frase> &frasi, Casuale &casuale, bool tastiera,
                         QObject *parent)
    : TurnoBase(frasi, casuale, parent), m_tastiera(tastiera)
{}

QStringList TurnoOrdine::DividiParole(const QString &frase)
{
    QStringList parole;
    QString parola;
    for (const QChar c : frase) {
        if (!spazio(c)) {
            parola += c;
            continue;
        }
        if (!parola.isEmpty())
            parole << parola;
        parola.clear();
        if (parole.size() == kMassimoParole)
            return parole;
    }
    if (!parola.isEmpty() && parole.size() < kMassimoParole)
        parole << parola;
    return parole;
}

QString TurnoOrdine::rigaSbagliata(const QString &costruita)
{
    return QStringLiteral("     * ") + costruita;
}

void TurnoOrdine::NuovoTurno()
{
    const int k = estraiFrase([](const Frase &f) { return !DividiParole(f.frase).isEmpty(); });
    impostaIndiceFrase(k);
    m_parole = k < 0 ? QStringList() : DividiParole(frasi().at(k).frase);
    // Started by "Avanti" or by a change of list alike: the new sentence can be checked.
    m_confermaAbilitata = true;
    m_confermaVisibile = !m_tastiera;
    iniziaTentativo();
    DistribuisciParole();
    if (k < 0)
        evidenzia(Scelta::Nessuno);
    iniziaTurno(k < 0);
    Q_EMIT cambiato();
}

void TurnoOrdine::iniziaTentativo()
{
    m_paroleUsate = 0;
    m_paroleFuoriPosto = 0;
    m_costruita.clear();
    m_usate.fill(false);
    m_ordineUsate.clear();
    m_indiceScansione = 0;
    evidenzia(Scelta::Parola);
    // Each row of word buttons a group, "Ricomincia" a group of its own after them, and "Togli
    // l'ultima parola" another.
    const int n = NumeroParole();
    m_gruppi = ScansioneGruppi();
    if (m_conGruppi && n >= kMinimoGruppi) {
        QList<QList<int>> gruppi = ScansioneGruppi::aBlocchi(n, m_parolePerRiga);
        gruppi.append(QList<int>{n});
        if (m_conTogli)
            gruppi.append(QList<int>{indiceTogli()});
        m_gruppi = ScansioneGruppi(gruppi, m_conUscita);
        m_gruppi.ricomincia([this](int i) { return inGioco(i); });
        seguiGruppi();
    }
}

int TurnoOrdine::gruppoEvidenziato() const
{
    return m_evidenziato == Scelta::Gruppo ? m_gruppi.gruppo() : -1;
}

void TurnoOrdine::DistribuisciParole()
{
    // A uniform random order: each button in turn takes one of the words still in the pool.
    QStringList pool = m_parole;
    for (int b = 0; b < kMassimoParole; ++b) {
        m_didascalie[size_t(b)].clear();
        if (!pool.isEmpty())
            m_didascalie[size_t(b)] = pool.takeAt(casuale().intero(int(pool.size()), Uso::Posti));
    }
}

QString TurnoOrdine::didascalia(int i) const
{
    return i >= 0 && i < kMassimoParole ? m_didascalie[size_t(i)] : QString();
}

bool TurnoOrdine::abilitato(int i) const
{
    return !nessunaFrase() && visibile(i) && !m_usate[size_t(i)];
}

int TurnoOrdine::parolaEvidenziata() const
{
    return m_evidenziato == Scelta::Parola ? m_indiceScansione : -1;
}

bool TurnoOrdine::UsaBottone(int i)
{
    if (!abilitato(i))
        return false;
    const QString parola = m_didascalie[size_t(i)];
    m_costruita += u' ' + parola;
    ++m_paroleUsate;
    // Exact comparison, case included: two equal words may be placed in either order.
    if (parola != m_parole.at(m_paroleUsate - 1))
        ++m_paroleFuoriPosto;
    m_didascalie[size_t(i)].clear();
    m_usate[size_t(i)] = true;
    m_ordineUsate.append(i);
    // Group scanning goes back to the groups, past a group this word has emptied.
    if (m_gruppi.attiva() && m_gruppi.suiGruppi() && m_tastiera) {
        m_gruppi.assesta([this](int k) { return inGioco(k); });
        seguiGruppi();
    }
    // The last word, by the select key or by a click: "Conferma" comes forward with the
    // highlight, otherwise the sentence could not be checked without starting again.
    if (m_tastiera && m_paroleUsate == NumeroParole() && !m_confermaVisibile) {
        m_confermaVisibile = true;
        evidenzia(Scelta::Conferma);
    }
    Q_EMIT cambiato();
    return true;
}

void TurnoOrdine::Conferma()
{
    if (nessunaFrase() || !m_confermaVisibile || !m_confermaAbilitata)
        return;
    if (m_paroleUsate < NumeroParole()) {
        Q_EMIT paroleMancanti();
        return;
    }
    if (m_paroleFuoriPosto > 0) {
        // Wrong: the turn stays open and "Conferma" may be pressed again.
        evidenzia(Scelta::Ricomincia);
        Q_EMIT esito(false, rigaSbagliata(m_costruita));
        Q_EMIT cambiato();
        return;
    }
    m_confermaAbilitata = false;
    evidenzia(Scelta::Avanti);
    completaTurno(m_costruita);
    Q_EMIT cambiato();
}

void TurnoOrdine::Ricomincia()
{
    if (nessunaFrase())
        return;
    // In the keyboard modes a complete turn waits on "Avanti" only.
    if (m_tastiera && completo())
        return;
    if (m_tastiera)
        m_confermaVisibile = false;
    iniziaTentativo();
    DistribuisciParole();
    Q_EMIT cambiato();
}

bool TurnoOrdine::TogliUltimaParola()
{
    if (!togliAbilitata() || m_ordineUsate.isEmpty())
        return false;
    const int i = m_ordineUsate.takeLast();
    // Words hold no blank: the last one is what follows the last blank of the built sentence.
    const qsizetype blank = m_costruita.lastIndexOf(u' ');
    const QString parola = m_costruita.mid(blank + 1);
    m_costruita.truncate(blank);
    if (parola != m_parole.at(m_paroleUsate - 1))
        --m_paroleFuoriPosto;
    --m_paroleUsate;
    m_didascalie[size_t(i)] = parola;
    m_usate[size_t(i)] = false;
    if (m_tastiera) {
        // Not every word is placed any more: "Conferma" waits again for the last one.
        m_confermaVisibile = false;
        const bool ancora = togliAbilitata();
        if (m_gruppi.attiva()) {
            // On the groups: on this choice's own group while a word is left to take back,
            // otherwise on the first group in play, as an attempt starts.
            const auto inGiocoOra = [this](int k) { return inGioco(k); };
            m_gruppi.ricomincia(inGiocoOra);
            const int gruppoTogli = m_gruppi.numeroGruppi() - 1;
            for (int passi = 0; ancora && m_gruppi.suiGruppi() && m_gruppi.gruppo() != gruppoTogli &&
                                passi < m_gruppi.numeroGruppi();
                 ++passi)
                m_gruppi.successivo(inGiocoOra);
            seguiGruppi();
        } else {
            m_indiceScansione = qint16(ancora ? indiceTogli() : 0);
            evidenzia(sceltaDi(m_indiceScansione));
        }
    }
    Q_EMIT cambiato();
    return true;
}

TurnoOrdine::Scelta TurnoOrdine::sceltaDi(int i) const
{
    if (i == NumeroParole())
        return Scelta::Ricomincia;
    if (i == indiceTogli())
        return Scelta::TogliParola;
    return Scelta::Parola;
}

void TurnoOrdine::Confermato()
{
    if (nessunaFrase() || !m_tastiera)
        return;
    if (m_gruppi.attiva() && !m_confermaVisibile &&
        (m_evidenziato == Scelta::Gruppo || m_evidenziato == Scelta::Parola ||
         m_evidenziato == Scelta::Ricomincia || m_evidenziato == Scelta::TogliParola)) {
        switch (m_gruppi.seleziona([this](int i) { return inGioco(i); })) {
        case ScansioneGruppi::Esito::Entrato:
            seguiGruppi();
            Q_EMIT cambiato();
            Q_EMIT gruppoEntrato();
            break;
        case ScansioneGruppi::Esito::Uscito:
            seguiGruppi();
            Q_EMIT cambiato();
            break;
        case ScansioneGruppi::Esito::Scelta:
            if (m_gruppi.scelta() == NumeroParole())
                Ricomincia();
            else if (m_gruppi.scelta() == indiceTogli())
                TogliUltimaParola();
            else
                UsaBottone(m_gruppi.scelta());
            break;
        default:
            break;
        }
        return;
    }
    switch (m_evidenziato) {
    case Scelta::Avanti:
        NuovoTurno();
        break;
    case Scelta::Conferma:
        Conferma();
        break;
    case Scelta::Ricomincia:
        Ricomincia();
        break;
    case Scelta::TogliParola:
        TogliUltimaParola();
        break;
    case Scelta::Parola:
        // A placed (empty) word button does nothing.
        UsaBottone(m_indiceScansione);
        break;
    case Scelta::Gruppo:
    case Scelta::Nessuno:
        break;
    }
}

void TurnoOrdine::successivo() { colora(+1); }

void TurnoOrdine::precedente() { colora(-1); }

void TurnoOrdine::colora(int verso)
{
    if (nessunaFrase() || !m_tastiera || m_evidenziato == Scelta::Avanti)
        return;
    if (m_confermaVisibile) {
        coloraComandi(verso);
        Q_EMIT cambiato();
        return;
    }
    if (m_gruppi.attiva()) {
        // Only Next moves in group scanning: its two modes have no other move.
        if (m_gruppi.successivo([this](int k) { return inGioco(k); }) ==
            ScansioneGruppi::Esito::Nessuno)
            return;
        seguiGruppi();
        Q_EMIT cambiato();
        return;
    }
    // The cycle runs over the word buttons 0..NumeroParole-1 and "Ricomincia" at NumeroParole,
    // which is always a stop (that index never addresses a word button), then "Togli l'ultima
    // parola" while there is a word to take back.
    const int n = NumeroParole();
    const int giro = n + (m_conTogli ? 2 : 1);
    const auto fermata = [this, n](int k) { return k < n ? abilitato(k) : togliAbilitata(); };
    int i = m_indiceScansione;
    do
        i = (i + verso + giro) % giro;
    while (i != n && !fermata(i));
    m_indiceScansione = qint16(i);
    evidenzia(sceltaDi(i));
    Q_EMIT cambiato();
}

void TurnoOrdine::seguiGruppi()
{
    if (m_gruppi.gruppoAcceso()) {
        evidenzia(Scelta::Gruppo);
        return;
    }
    m_indiceScansione = qint16(m_gruppi.voce());
    evidenzia(sceltaDi(m_indiceScansione));
}

void TurnoOrdine::coloraComandi(int verso)
{
    // The commands as they stand in their row, round and round: "Ricomincia", "Conferma",
    // "Togli l'ultima parola" when it is in play.
    QList<Scelta> giro{Scelta::Ricomincia, Scelta::Conferma};
    if (togliAbilitata())
        giro.append(Scelta::TogliParola);
    const qsizetype k = giro.indexOf(m_evidenziato);
    if (k < 0) {
        evidenzia(Scelta::Conferma);
        return;
    }
    evidenzia(giro.at((k + verso + giro.size()) % giro.size()));
}

void TurnoOrdine::evidenzia(Scelta s) { m_evidenziato = m_tastiera ? s : Scelta::Nessuno; }
