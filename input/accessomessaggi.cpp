#include "accessomessaggi.h"

#include "evidenziatore.h"
#include "keysink.h"
#include "platform/colori.h"
#include "scansione.h"
#include "sostapuntatore.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

// The box's buttons as the pupil sees them, left to right, and the highlight that goes over
// them.
class ScansioneMessaggio : public QObject
{
  public:
    ScansioneMessaggio(QMessageBox *box, const AccessoSchermo &accesso)
        : QObject(box), m_box(box),
          m_evidenziatore(new Evidenziatore(QStringLiteral("ShapeMessaggio"), 4, box))
    {
        m_evidenziatore->setColore(Colori::daPacked(accesso.colore));
        m_evidenziatore->impostaSpessore(accesso.spessore);
        VariantiScansione v;
        v.fermaSoloSuCarattere = false;
        v.spazioSelezionaFrecce = true;
        m_scansione = new Scansione(box, accesso.modalita, accesso.velocita, v);
        m_scansione->impostaFiltro(accesso.filtro);
        m_scansione->impostaSensori(accesso.sensori);
        connect(m_scansione, &Scansione::successivo, this, [this] { sposta(+1); });
        connect(m_scansione, &Scansione::passo, this, [this] { sposta(+1); });
        connect(m_scansione, &Scansione::precedente, this, [this] { sposta(-1); });
        connect(m_scansione, &Scansione::seleziona, this, &ScansioneMessaggio::seleziona);
        // The box takes the keyboard once it is active, after the highlight was first drawn;
        // the receiver's own focus event follows this signal, and the button lit comes after it.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *ora) {
            if (ora && ora == m_scansione->ricevitoreAttivo())
                QTimer::singleShot(0, this, &ScansioneMessaggio::riporta);
        });
    }

    // Once the box is laid out and shown.
    void avvia()
    {
        m_pulsanti.clear();
        for (QAbstractButton *b : m_box->buttons())
            if (b->isVisible() && b->isEnabled())
                m_pulsanti << b;
        std::sort(m_pulsanti.begin(), m_pulsanti.end(), [](QAbstractButton *a, QAbstractButton *b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        if (m_pulsanti.isEmpty())
            return;
        m_indice = std::max(
            0, int(m_pulsanti.indexOf(static_cast<QAbstractButton *>(m_box->defaultButton()))));
        // The scanning was made as the box was being shown, too late for its key receivers to
        // be shown with it: hidden, none could take the keyboard, and the pupil's keys would go
        // to the box's default button.
        for (KeySink *s : {m_scansione->ricevitoreManuale(), m_scansione->ricevitoreAutomatico(),
                           m_scansione->ricevitoreFrecce()})
            s->show();
        m_scansione->posizionaRicevitori();
        disegna();
        m_scansione->turnoIniziato();
        m_scansione->avvia();
    }

    Scansione *scansione() const { return m_scansione; }

  private:
    void sposta(int verso)
    {
        if (m_pulsanti.isEmpty())
            return;
        const int n = int(m_pulsanti.size());
        m_indice = (m_indice + verso + n) % n;
        disegna();
    }
    void seleziona()
    {
        if (m_indice < m_pulsanti.size() && m_pulsanti.at(m_indice)) {
            m_scansione->ferma();
            m_pulsanti.at(m_indice)->click();
        }
    }
    void disegna()
    {
        QAbstractButton *b = m_pulsanti.at(m_indice);
        if (!b)
            return;
        // Where the button stands in the box, which holds it in a button box of its own.
        const QRect r(b->mapTo(m_box, QPoint()), b->size());
        const int bordo = m_evidenziatore->bordo();
        m_evidenziatore->setGeometry(r.adjusted(-bordo, -bordo, bordo, bordo));
        m_evidenziatore->show();
        m_evidenziatore->raise();
        if (KeySink *s = m_scansione->ricevitoreAttivo())
            s->setFocus(Qt::OtherFocusReason);
        riporta();
    }
    // The key receiver holds the focus without a name: the button lit is what a screen reader
    // presents, reported after it as the highlight on a pupil's screen is.
    void riporta()
    {
        QAbstractButton *b = m_indice < m_pulsanti.size() ? m_pulsanti.at(m_indice) : nullptr;
        if (!b || !b->isVisible())
            return;
        QAccessibleEvent ev(b, QAccessible::Focus);
        QAccessible::updateAccessibility(&ev);
    }

    QMessageBox *m_box;
    Evidenziatore *m_evidenziatore;
    Scansione *m_scansione = nullptr;
    QList<QPointer<QAbstractButton>> m_pulsanti;
    int m_indice = 0;
};

} // namespace

AccessoMessaggi::AccessoMessaggi(QWidget *schermo, const AccessoSchermo &accesso)
    : QObject(schermo), m_schermo(schermo), m_accesso(accesso)
{
    qApp->installEventFilter(this);
}

bool AccessoMessaggi::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (!box || !box->parentWidget() || box->parentWidget()->window() != m_schermo->window())
        return false;
    // Once per box: a box shown again keeps what it was given.
    if (box->property("lessivoAccesso").toBool())
        return false;
    box->setProperty("lessivoAccesso", true);
    prepara(box);
    return false;
}

void AccessoMessaggi::prepara(QMessageBox *box)
{
    if (m_accesso.modalita == ModoMouse) {
        if (m_accesso.sostaMs > 0)
            new SostaPuntatore(box, m_accesso.sostaMs, Colori::daPacked(m_accesso.colore));
        return;
    }
    auto *scansione = new ScansioneMessaggio(box, m_accesso);
    // The box lays its buttons out as it is shown: the highlight goes round them after that.
    QMetaObject::invokeMethod(
        scansione, [scansione] { scansione->avvia(); }, Qt::QueuedConnection);
}
