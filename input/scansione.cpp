#include "scansione.h"

#include "keysink.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

Scansione::Scansione(QWidget *schermo, ModoInput modalita, qint16 velocita,
                     VariantiScansione varianti)
    : QObject(schermo), Timer1(new QTimer(this)),
      PictureScansioneManuale(new KeySink(QStringLiteral("PictureScansioneManuale"), schermo)),
      PictureScansioneAutomatica(
          new KeySink(QStringLiteral("PictureScansioneAutomatica"), schermo)),
      PictureFrecce(new KeySink(QStringLiteral("PictureFrecce"), schermo)), m_schermo(schermo),
      m_modalita(modalita), m_velocita(velocita), m_varianti(varianti)
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(intervallo());
    connect(Timer1, &QTimer::timeout, this, &Scansione::tick);

    const bool manualeGiu = !m_varianti.manualeAlRilascio;
    // A sink that acts on the release acts only on a key whose press it received: the release
    // of the key that opened the screen (Enter on the menu) is not the pupil's answer here.
    connect(PictureScansioneManuale, &KeySink::premuto, this, [this, manualeGiu](int t, bool) {
        if (manualeGiu)
            premutoManuale(t);
        else
            m_premutiManuale.insert(t);
    });
    connect(PictureScansioneManuale, &KeySink::rilasciato, this, [this, manualeGiu](int t) {
        if (!manualeGiu && m_premutiManuale.remove(t))
            premutoManuale(t);
    });

    const bool frecceGiu = !m_varianti.frecceAlRilascio;
    connect(PictureFrecce, &KeySink::premuto, this, [this, frecceGiu](int t, bool) {
        if (frecceGiu)
            premutoFrecce(t);
        else
            m_premutiFrecce.insert(t);
    });
    connect(PictureFrecce, &KeySink::rilasciato, this, [this, frecceGiu](int t) {
        if (!frecceGiu && m_premutiFrecce.remove(t))
            premutoFrecce(t);
    });

    connect(PictureScansioneAutomatica, &KeySink::premuto, this, &Scansione::premutoAutomatica);
    connect(PictureScansioneAutomatica, &KeySink::rilasciato, this,
            &Scansione::rilasciatoAutomatica);

    schermo->installEventFilter(this);
    posizionaSinks();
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

void Scansione::avvia()
{
    if (!tastiera())
        return;
    Timer1->setInterval(intervallo());
    m_tastiTenuti.clear();
    Timer1->start();
    if (KeySink *s = ricevitoreAttivo())
        s->setFocus(Qt::OtherFocusReason);
}

void Scansione::ferma()
{
    Timer1->stop();
    m_tastiTenuti.clear();
}

bool Scansione::attivo() const { return Timer1->isActive(); }

KeySink *Scansione::ricevitoreAttivo() const
{
    switch (m_modalita) {
    case ModoScansioneManuale:
        return PictureScansioneManuale;
    case ModoScansioneAutomatica:
        return PictureScansioneAutomatica;
    case ModoFrecce:
        return PictureFrecce;
    default:
        return nullptr;
    }
}

void Scansione::tick()
{
    if (m_modalita == ModoScansioneAutomatica) {
        if (passo)
            passo();
        else
            successivoOra();
    }
    // Only a sink that lost the focus is given it back: the idle tick changes nothing.
    KeySink *s = ricevitoreAttivo();
    if (s && !s->hasFocus())
        s->setFocus(Qt::OtherFocusReason);
}

void Scansione::posizionaSinks()
{
    const int x = m_schermo->width() + 20;
    int y = 0;
    for (KeySink *s : {PictureScansioneManuale, PictureScansioneAutomatica, PictureFrecce}) {
        s->setGeometry(x, y, 1, 1);
        y += 4;
    }
}

bool Scansione::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_schermo && event->type() == QEvent::Resize)
        posizionaSinks();
    return QObject::eventFilter(watched, event);
}

void Scansione::premutoManuale(int tasto)
{
    if (m_modalita != ModoScansioneManuale)
        return;
    if (tasto == Qt::Key_Space)
        successivoOra();
    else if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)
        selezionaOra();
}

void Scansione::premutoFrecce(int tasto)
{
    if (m_modalita != ModoFrecce)
        return;
    switch (tasto) {
    case Qt::Key_Down:
        if (giu) {
            giu();
            break;
        }
        successivoOra();
        break;
    case Qt::Key_Right:
        successivoOra();
        break;
    case Qt::Key_Up:
        if (su) {
            su();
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
    if (!carattere && m_varianti.fermaSoloSuCarattere)
        return;
    // A key holds the step if it stops it, or if other held keys already do: the step goes on
    // when the last of them is released. A key going down on a step stopped from outside
    // (ferma()) holds nothing.
    if (Timer1->isActive() || !m_tastiTenuti.isEmpty()) {
        m_tastiTenuti.insert(tasto);
        Timer1->stop();
    }
}

void Scansione::rilasciatoAutomatica(int tasto)
{
    if (m_modalita != ModoScansioneAutomatica)
        return;
    const bool teneva = m_tastiTenuti.remove(tasto);
    if (tasto == Qt::Key_Space) {
        // The switch always sets the step going again, counted from its release.
        m_tastiTenuti.clear();
        Timer1->start();
        selezionaOra();
    } else if (teneva && m_tastiTenuti.isEmpty()) {
        Timer1->start();
    }
}

void Scansione::successivoOra()
{
    if (successivo)
        successivo();
}

void Scansione::precedenteOra()
{
    if (precedente)
        precedente();
    else
        successivoOra();
}

void Scansione::selezionaOra()
{
    if (seleziona)
        seleziona();
}
