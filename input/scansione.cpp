#include "scansione.h"

#include "keysink.h"
#include "lettore.h"
#include "sensoremouse.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

Scansione::Scansione(QWidget *schermo, ModoInput modalita, qint16 velocita,
                     VariantiScansione varianti)
    : QObject(schermo), m_schermo(schermo), m_timerPasso(new QTimer(this)),
      m_ricevitoreManuale(new KeySink(QStringLiteral("PictureScansioneManuale"), schermo)),
      m_ricevitoreAutomatico(new KeySink(QStringLiteral("PictureScansioneAutomatica"), schermo)),
      m_ricevitoreFrecce(new KeySink(QStringLiteral("PictureFrecce"), schermo)),
      m_modalita(modalita), m_velocita(velocita), m_varianti(varianti),
      m_accettazione(new QTimer(this))
{
    m_orologio.start();
    m_filtro.ultimaScelta = &m_ultimaScelta;
    m_accettazione->setSingleShot(true);
    m_accettazione->setTimerType(Qt::PreciseTimer);
    connect(m_accettazione, &QTimer::timeout, this, &Scansione::accettato);

    m_timerPasso->setObjectName(QStringLiteral("Timer1"));
    m_timerPasso->setTimerType(Qt::PreciseTimer);
    m_timerPasso->setInterval(intervallo());
    connect(m_timerPasso, &QTimer::timeout, this, &Scansione::tick);

    const bool manualeGiu = !m_varianti.manualeAlRilascio;
    // A sink that acts on the release acts only on a key whose press it received: the release
    // of the key that opened the screen (Enter on the menu) is not the pupil's answer here.
    connect(m_ricevitoreManuale, &KeySink::premuto, this, [this, manualeGiu](int t, bool) {
        if (filtroAttivo()) {
            if (inPausa())
                return;
            m_pressioni.insert(t, m_orologio.elapsed());
            if (manualeGiu && m_filtro.accettazioneMs > 0) {
                // A second key down while one waits takes its place: one switch at a time.
                m_tastoInAttesa = t;
                m_accettazione->start(m_filtro.accettazioneMs);
                return;
            }
        }
        if (manualeGiu)
            premutoManuale(t);
        else
            m_premutiManuale.insert(t);
    });
    connect(m_ricevitoreManuale, &KeySink::rilasciato, this, [this, manualeGiu](int t) {
        if (filtroAttivo()) {
            const bool premuto = m_pressioni.contains(t);
            const qint64 inizio = m_pressioni.take(t);
            if (m_tastoInAttesa == t) {
                m_accettazione->stop();
                m_tastoInAttesa = 0;
            }
            if (!manualeGiu && m_premutiManuale.remove(t) && premuto && tenutoAbbastanza(inizio))
                premutoManuale(t);
            return;
        }
        if (!manualeGiu && m_premutiManuale.remove(t))
            premutoManuale(t);
    });

    const bool frecceGiu = !m_varianti.frecceAlRilascio;
    connect(m_ricevitoreFrecce, &KeySink::premuto, this, [this, frecceGiu](int t, bool) {
        if (frecceGiu)
            premutoFrecce(t);
        else
            m_premutiFrecce.insert(t);
    });
    connect(m_ricevitoreFrecce, &KeySink::rilasciato, this, [this, frecceGiu](int t) {
        if (!frecceGiu && m_premutiFrecce.remove(t))
            premutoFrecce(t);
    });

    connect(m_ricevitoreAutomatico, &KeySink::premuto, this, &Scansione::premutoAutomatica);
    connect(m_ricevitoreAutomatico, &KeySink::rilasciato, this, &Scansione::rilasciatoAutomatica);

    schermo->installEventFilter(this);
    posizionaRicevitori();
}

bool Scansione::tastiera() const
{
    return m_modalita == ModoScansioneManuale || m_modalita == ModoScansioneAutomatica ||
           m_modalita == ModoFrecce;
}

int Scansione::intervallo() const
{
    if (m_modalita == ModoScansioneAutomatica)
        return std::max<int>(1, m_velocita) * 250;
    return 100;
}

int Scansione::prossimoIntervallo() const
{
    if (m_modalita == ModoScansioneAutomatica && m_primoPasso)
        return intervallo() * std::max(1, m_filtro.primoPasso);
    return intervallo();
}

void Scansione::impostaSensori(const SensoriScansione &sensori)
{
    m_sensori = sensori;
    delete m_sensoreMouse;
    m_sensoreMouse = nullptr;
    Qt::MouseButtons pulsanti;
    if (m_modalita == ModoScansioneAutomatica) {
        pulsanti |= m_sensori.automatico.pulsante();
    } else if (m_modalita == ModoScansioneManuale) {
        pulsanti |= m_sensori.avanza.pulsante();
        pulsanti |= m_sensori.scegli.pulsante();
    }
    if (pulsanti)
        m_sensoreMouse = new SensoreMouse(m_schermo, ricevitoreAttivo(), pulsanti, this);
}

bool Scansione::sensoreAutomatico(int tasto) const { return m_sensori.automatico.prende(tasto); }

void Scansione::turnoIniziato()
{
    m_primoPasso = m_modalita == ModoScansioneAutomatica && m_filtro.primoPasso > 1;
    if (m_primoPasso && m_timerPasso->isActive())
        m_timerPasso->start(prossimoIntervallo());
}

bool Scansione::filtroAttivo() const
{
    return (m_modalita == ModoScansioneManuale || m_modalita == ModoScansioneAutomatica) &&
           (m_filtro.accettazioneMs > 0 || m_filtro.pausaMs > 0);
}

bool Scansione::inPausa() const
{
    const qint64 ultima = *m_filtro.ultimaScelta;
    return m_filtro.pausaMs > 0 && ultima >= 0 &&
           QDeadlineTimer::current().deadline() - ultima < m_filtro.pausaMs;
}

bool Scansione::tenutoAbbastanza(qint64 inizio) const
{
    return m_orologio.elapsed() - inizio >= m_filtro.accettazioneMs;
}

void Scansione::accettato()
{
    const int tasto = std::exchange(m_tastoInAttesa, 0);
    if (tasto)
        premutoManuale(tasto);
}

void Scansione::avvia()
{
    if (!tastiera())
        return;
    m_timerPasso->setInterval(prossimoIntervallo());
    m_tastiTenuti.clear();
    m_sensoreTenuto = false;
    if (m_fermataGiri) {
        m_fermataGiri = false;
        m_segnoFermata->hide();
    }
    azzeraGiri();
    m_timerPasso->start();
    if (KeySink *s = ricevitoreAttivo())
        s->setFocus(Qt::OtherFocusReason);
}

void Scansione::ferma()
{
    m_timerPasso->stop();
    m_tastiTenuti.clear();
    m_sensoreTenuto = false;
    m_accettazione->stop();
    m_tastoInAttesa = 0;
}

bool Scansione::attivo() const { return m_timerPasso->isActive(); }

KeySink *Scansione::ricevitoreAttivo() const
{
    switch (m_modalita) {
    case ModoScansioneManuale:
        return m_ricevitoreManuale;
    case ModoScansioneAutomatica:
        return m_ricevitoreAutomatico;
    case ModoFrecce:
        return m_ricevitoreFrecce;
    default:
        return nullptr;
    }
}

void Scansione::tick()
{
    if (m_modalita == ModoScansioneAutomatica) {
        if (m_voce && m_voce->staLeggendo()) {
            // What the highlight stands on is still being read: the step comes once it is
            // heard, looked for at short beats.
            m_timerPasso->setInterval(kAscoltoVoceMs);
        } else {
            // A first step, or the rest of a step a filtered press held or the voice delayed,
            // is over: the regular pace.
            m_primoPasso = false;
            if (m_timerPasso->interval() != intervallo())
                m_timerPasso->setInterval(intervallo());
            // Scanning by holding: the step stands idle while the switch is up. A sink that lost
            // the focus meanwhile will never see the release: the hold is over, with no choice.
            const KeySink *s = ricevitoreAttivo();
            if (m_sensoreTenuto && s && !s->hasFocus())
                m_sensoreTenuto = false;
            if (!tenendo() || m_sensoreTenuto) {
                m_nelPasso = true;
                Q_EMIT passo();
                m_nelPasso = false;
            }
        }
    }
    // Only a sink that lost the focus is given it back: the idle tick changes nothing.
    KeySink *s = ricevitoreAttivo();
    if (s && !s->hasFocus())
        s->setFocus(Qt::OtherFocusReason);
}

void Scansione::posizionaRicevitori()
{
    const int x = m_schermo->width() + 20;
    int y = 0;
    for (KeySink *s : {m_ricevitoreManuale, m_ricevitoreAutomatico, m_ricevitoreFrecce}) {
        s->setGeometry(x, y, 1, 1);
        y += 4;
    }
}

bool Scansione::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_schermo && event->type() == QEvent::Resize)
        posizionaRicevitori();
    return QObject::eventFilter(watched, event);
}

void Scansione::premutoManuale(int tasto)
{
    if (m_modalita != ModoScansioneManuale)
        return;
    if (m_sensori.avanza.prende(tasto))
        successivoOra();
    else if (m_sensori.scegli.prende(tasto))
        selezionaOra();
}

void Scansione::premutoFrecce(int tasto)
{
    if (m_modalita != ModoFrecce)
        return;
    // The keypad's arrows (NumLock off) and Enter move and select as the others do.
    if (tasto > 0)
        tasto &= ~Sensore::kTastierino;
    switch (tasto) {
    case Qt::Key_Down:
        if (m_varianti.frecceInGriglia)
            Q_EMIT giu();
        else
            successivoOra();
        break;
    case Qt::Key_Right:
        successivoOra();
        break;
    case Qt::Key_Up:
        if (m_varianti.frecceInGriglia) {
            Q_EMIT su();
            break;
        }
        [[fallthrough]];
    case Qt::Key_Left:
        if (m_varianti.frecceIndietro)
            precedenteOra();
        else
            successivoOra();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        selezionaOra();
        break;
    case Qt::Key_Space:
        if (m_varianti.spazioSelezionaFrecce)
            selezionaOra();
        break;
    default:
        break;
    }
}

void Scansione::premutoAutomatica(int tasto, bool carattere)
{
    if (m_modalita != ModoScansioneAutomatica)
        return;
    if (m_filtro.tenendo) {
        premutoTenendo(tasto);
        return;
    }
    if (filtroAttivo()) {
        if (inPausa())
            return;
        m_pressioni.insert(tasto, m_orologio.elapsed());
    }
    if (!carattere && m_varianti.fermaSoloSuCarattere && !sensoreAutomatico(tasto))
        return;
    // A key holds the step if it stops it, or if other held keys already do: the step goes on
    // when the last of them is released. A key going down on a step stopped from outside
    // (ferma()) holds nothing.
    if (m_timerPasso->isActive() || !m_tastiTenuti.isEmpty()) {
        if (m_timerPasso->isActive())
            m_restante = m_timerPasso->remainingTime();
        m_tastiTenuti.insert(tasto);
        m_timerPasso->stop();
    }
}

void Scansione::rilasciatoAutomatica(int tasto)
{
    if (m_modalita != ModoScansioneAutomatica)
        return;
    if (m_filtro.tenendo) {
        rilasciatoTenendo(tasto);
        return;
    }
    if (filtroAttivo()) {
        // A key that went down within the pause, or before this screen, was never taken.
        if (!m_pressioni.contains(tasto))
            return;
        if (!tenutoAbbastanza(m_pressioni.take(tasto))) {
            // Too short: as if it had never gone down; the step it held goes on where it was.
            if (m_tastiTenuti.remove(tasto) && m_tastiTenuti.isEmpty())
                m_timerPasso->start(std::max(1, m_restante));
            return;
        }
    }
    const bool teneva = m_tastiTenuti.remove(tasto);
    if (sensoreAutomatico(tasto) && m_fermataGiri) {
        // The scan loops stopped the step: the switch sets it going, and selects nothing.
        m_tastiTenuti.clear();
        riprendiDopoGiri();
    } else if (sensoreAutomatico(tasto)) {
        // The switch always sets the step going again, counted from its release; a selection
        // leaves the first choice of the turn behind.
        m_tastiTenuti.clear();
        m_primoPasso = false;
        m_timerPasso->start(intervallo());
        selezionaOra();
    } else if (teneva && m_tastiTenuti.isEmpty()) {
        m_timerPasso->start(prossimoIntervallo());
    }
}

void Scansione::premutoTenendo(int tasto)
{
    if (!sensoreAutomatico(tasto))
        return;
    if (filtroAttivo()) {
        if (inPausa())
            return;
        m_pressioni.insert(tasto, m_orologio.elapsed());
    }
    // The first step comes one step after the press: a short press selects the choice lit.
    m_sensoreTenuto = true;
    m_timerPasso->start(prossimoIntervallo());
}

void Scansione::rilasciatoTenendo(int tasto)
{
    if (!sensoreAutomatico(tasto) || !std::exchange(m_sensoreTenuto, false))
        return;
    m_timerPasso->start(intervallo());
    if (filtroAttivo()) {
        const bool premuto = m_pressioni.contains(tasto);
        if (!premuto || !tenutoAbbastanza(m_pressioni.take(tasto)))
            return;
    }
    m_primoPasso = false;
    selezionaOra();
}

void Scansione::evidenziata(const QWidget *scelta, const QString &testo)
{
    if (m_modalita != ModoScansioneAutomatica || m_filtro.giri <= 0 || m_filtro.tenendo ||
        m_fermataGiri || (scelta && scelta == m_segnoFermata))
        return;
    const QString vista = QString::number(quintptr(scelta), 16) + u' ' + testo;
    if (vista == m_ultimaVista)
        return;
    m_ultimaVista = vista;
    if (!m_nelPasso) {
        m_visteNelGiro = {vista};
        m_giri = 0;
        return;
    }
    if (!m_visteNelGiro.contains(vista)) {
        m_visteNelGiro.insert(vista);
        return;
    }
    m_visteNelGiro = {vista};
    if (++m_giri >= m_filtro.giri)
        fermaDopoGiri();
}

void Scansione::azzeraGiri()
{
    // A new count, from the choice the highlight stands on.
    m_visteNelGiro.clear();
    if (!m_ultimaVista.isEmpty())
        m_visteNelGiro.insert(m_ultimaVista);
    m_giri = 0;
}

void Scansione::fermaDopoGiri()
{
    m_timerPasso->stop();
    m_fermataGiri = true;
    if (!m_segnoFermata) {
        auto *segno = new QLabel(QStringLiteral("La scansione è ferma: premi il sensore per "
                                                "ricominciare."),
                                 m_schermo);
        segno->setObjectName(QStringLiteral("segnoScansioneFerma"));
        segno->setAccessibleName(segno->text());
        segno->setAlignment(Qt::AlignCenter);
        segno->setWordWrap(true);
        QFont carattere = segno->font();
        carattere.setPointSizeF(16);
        carattere.setBold(true);
        segno->setFont(carattere);
        segno->setStyleSheet(QStringLiteral("QLabel { background: #ffe680; color: black; "
                                            "border: 3px solid black; padding: 6px; }"));
        segno->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_segnoFermata = segno;
    }
    const int larghezza = std::min(m_schermo->width() - 20, 520);
    m_segnoFermata->setGeometry((m_schermo->width() - larghezza) / 2, 10, larghezza, 70);
    m_segnoFermata->show();
    m_segnoFermata->raise();
    Q_EMIT fermataGiri();
}

void Scansione::riprendiDopoGiri()
{
    m_fermataGiri = false;
    m_segnoFermata->hide();
    azzeraGiri();
    m_primoPasso = false;
    m_timerPasso->start(intervallo());
    Q_EMIT ripresaGiri();
}

void Scansione::successivoOra() { Q_EMIT successivo(); }

void Scansione::precedenteOra() { Q_EMIT precedente(); }

void Scansione::selezionaOra()
{
    // Recorded before the screen acts, so that the pause also covers the screen it opens.
    *m_filtro.ultimaScelta = QDeadlineTimer::current().deadline();
    azzeraGiri();
    Q_EMIT seleziona();
}
