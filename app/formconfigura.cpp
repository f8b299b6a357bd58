#include "formconfigura.h"

#include "core/statoapplicazione.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/navigazione.h"
#include "platform/schermo.h"
#include "salvataggio.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {
const QSize kProgetto(800, 560);

QFont arial(qreal punti) { return Schermo::carattere("Arial", punti); }
} // namespace

FormConfigura::FormConfigura(StatoApplicazione &stato, Navigazione &navigazione)
    : m_stato(stato), m_navigazione(navigazione)
{
    setObjectName(QStringLiteral("FormConfigura"));
    setWindowTitle(QStringLiteral("Modalità di input"));
    setAccessibleName(QStringLiteral("Modalità di input"));
    auto *cornice = new QFrame(this);
    cornice->setFrameShape(QFrame::NoFrame);
    setCentralWidget(cornice);
    cornice->resize(kProgetto);

    // On screen the arrow-key option stands second; the group's ids are the ModalitaInput values.
    const struct {
        int modo;
        const char *testo;
        int y;
    } opzioni[] = {{0, "Mouse", 40},
                   {3, "Tastiera - frecce e invio", 110},
                   {1, "Scansione manuale - spazio e invio ", 180},
                   {2, "Scansione automatica - spazio", 250}};
    auto *gruppo = new QButtonGroup(this);
    for (const auto &o : opzioni) {
        auto *r = new QRadioButton(QString::fromUtf8(o.testo), cornice);
        r->setObjectName(QStringLiteral("Option4_%1").arg(o.modo));
        r->setAccessibleName(QString::fromUtf8(o.testo));
        r->setFont(arial(14.25));
        r->setGeometry(60, o.y, 400, 50);
        gruppo->addButton(r, o.modo);
        m_option4[size_t(o.modo)] = r;
    }
    connect(gruppo, &QButtonGroup::idClicked, this, [this](int id) {
        m_stato.impostazioni.ModalitaInput = qint16(id);
        ImpostaConfigurazioni();
    });

    m_cursore = new QCheckBox(QStringLiteral("Usa cursore di sistema"), cornice);
    m_cursore->setObjectName(QStringLiteral("CheckDisabilitaMousePersonalizzato"));
    m_cursore->setAccessibleName(QStringLiteral("Usa cursore di sistema"));
    m_cursore->setFont(arial(14.25));
    m_cursore->setGeometry(420, 40, 340, 50);
    connect(m_cursore, &QCheckBox::clicked, this,
            [this](bool ticked) { m_stato.impostazioni.CursoreDiSistema = ticked; });

    m_label7 = new QLabel(cornice);
    m_label7->setObjectName(QStringLiteral("Label7"));
    m_label7->setFont(arial(12));
    m_label7->setGeometry(60, 320, 480, 30);
    m_hscroll3 = new QScrollBar(Qt::Horizontal, cornice);
    m_hscroll3->setObjectName(QStringLiteral("HScroll3"));
    m_hscroll3->setAccessibleName(QStringLiteral("Velocità scansione"));
    m_hscroll3->setRange(4, 60);
    m_hscroll3->setSingleStep(1);
    m_hscroll3->setPageStep(4);
    m_hscroll3->setGeometry(60, 355, 480, 30);
    connect(m_hscroll3, &QScrollBar::valueChanged, this, [this](int v) {
        m_stato.impostazioni.VelocitaScansione = qint16(v);
        m_label7->setText(testoVelocita(qint16(v)));
        m_label7->setAccessibleName(m_label7->text());
    });

    m_command1 = new QPushButton(QStringLiteral("Colore scansione"), cornice);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setAccessibleName(QStringLiteral("Colore scansione"));
    m_command1->setFont(arial(14.25));
    m_command1->setGeometry(60, 420, 300, 60);
    connect(m_command1, &QPushButton::clicked, this, &FormConfigura::sceltaColore);

    m_ricevente = new QLabel(cornice);
    m_ricevente->hide();

    QAction *esci = menuBar()->addAction(QStringLiteral("&Esci"));
    connect(esci, &QAction::triggered, this, &FormConfigura::esci);

    auto *resizer = new EssResizer(cornice, kProgetto);
    resizer->avvia();

    mostraModalita();
    ImpostaConfigurazioni();
}

void FormConfigura::showEvent(QShowEvent *e)
{
    mostraModalita();
    ImpostaConfigurazioni();
    QMainWindow::showEvent(e);
}

void FormConfigura::mostraModalita()
{
    // The values shown are those of the record when the screen opens, as the program acts on
    // them: a mode outside 0..3 from a hand-edited file runs as the mouse mode. The record keeps
    // what the file holds until the teacher changes it.
    m_option4[size_t(m_stato.impostazioni.modalita())]->setChecked(true);
}

QString FormConfigura::testoVelocita(qint16 velocita)
{
    return QStringLiteral("Velocità scansione: ") + QLocale().toString(velocita / 4.0, 'f', 2) +
           QStringLiteral(" secondi");
}

void FormConfigura::mostraColore()
{
    // The teacher sees the highlight colour itself, solid, with its caption in the black or white
    // that the lit entries of the menu carry on it.
    const QColor c = Colori::daPacked(m_stato.impostazioni.ColoreScansione);
    Colori::pulsantePieno(m_command1, c, Colori::contrasto(c));
}

void FormConfigura::ImpostaConfigurazioni()
{
    const Impostazioni &imp = m_stato.impostazioni;
    mostraColore();
    m_cursore->setChecked(imp.CursoreDiSistema);
    const bool automatica = imp.modalita() == ModoScansioneAutomatica;
    m_hscroll3->setVisible(automatica);
    m_label7->setVisible(automatica);
    m_cursore->setVisible(imp.modalita() == ModoMouse);
    if (automatica) {
        // The pace the timer runs at: a value beyond 4..60 is held at the nearer end.
        const QSignalBlocker blocco(m_hscroll3);
        m_hscroll3->setValue(imp.velocita());
        m_label7->setText(testoVelocita(imp.velocita()));
        m_label7->setAccessibleName(m_label7->text());
    }
}

void FormConfigura::sceltaColore()
{
    if (ScegliColore(this, m_ricevente))
        m_stato.impostazioni.ColoreScansione =
            Colori::inPacked(m_ricevente->palette().color(QPalette::WindowText));
    mostraColore();
}

void FormConfigura::esci()
{
    salvaImpostazioniConAvviso(this, m_stato);
    m_navigazione.mostraMenu(this);
}

bool ScegliColore(QWidget *owner, QLabel *ricevente)
{
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::black);
    QColorDialog dialogo(Qt::black, owner);
    dialogo.setWindowTitle(QStringLiteral("Colore scansione"));
    dialogo.setOption(QColorDialog::ShowAlphaChannel, false);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    QColor scelto = dialogo.selectedColor();
    scelto.setAlpha(255);
    QPalette p = ricevente->palette();
    p.setColor(QPalette::WindowText, scelto);
    ricevente->setPalette(p);
    return true;
}
