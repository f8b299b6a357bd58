#include "navigatore.h"

#include "apridocumento.h"
#include "core/statoapplicazione.h"
#include "editors/form10.h"
#include "editors/form9.h"
#include "exercises/comune/schermoesercizio.h"
#include "exercises/registro.h"
#include "formavvio.h"
#include "formconfigura.h"
#include "forminfo.h"
#include "formmenu.h"
#include "platform/schermo.h"
#include "salvataggio.h"
#include "scoring/contestoesercizio.h"
#include "scoring/lettore.h"
#include "scoring/suoni.h"

#include <QApplication>

Navigatore::Navigatore(StatoApplicazione &stato, RiproduttoreSuoni *riproduttore, Lettore *lettore)
    : m_stato(stato)
{
    if (!riproduttore) {
        m_riproduttorePredefinito = std::make_unique<RiproduttoreQt>();
        riproduttore = m_riproduttorePredefinito.get();
    }
    m_suoni = std::make_unique<Suoni>(stato.impostazioni, stato.casuale, stato.cartellaProgramma,
                                      *riproduttore);
    if (!lettore) {
        m_lettorePredefinito = creaLettoreDiSistema();
        lettore = m_lettorePredefinito.get();
    }
    m_lettore = lettore;
    m_contesto.reset(new ContestoEsercizio{stato, *m_suoni, *m_lettore});
}

Navigatore::~Navigatore() = default;

QWidget *Navigatore::mostra(QWidget *nuovo, QWidget *da)
{
    Schermo::sostituisci(nuovo, da);
    m_corrente = nuovo;
    return nuovo;
}

QWidget *Navigatore::mostraAvvio() { return mostra(new FormAvvio(*this), nullptr); }

QWidget *Navigatore::mostraMenu(QWidget *da)
{
    return mostra(new FormMenu(m_stato, *this, m_lettore), da);
}

QWidget *Navigatore::mostraConfigura(QWidget *da)
{
    return mostra(new FormConfigura(m_stato, *this), da);
}

QWidget *Navigatore::mostraInfo(QWidget *da) { return mostra(new FormInfo(*this), da); }

QWidget *Navigatore::mostraEditor(QWidget *da)
{
    auto *f = new Form9(m_stato);
    connect(f, &Form9::richiestoEditorEspansioni, this, [this, f] { mostraEditorEspansioni(f); });
    connect(f, &Form9::richiestoAbout, this, [f] { mostraAbout(f); });
    connect(f, &Form9::richiestoMenu, this, [this, f] { mostraMenu(f); });
    return mostra(f, da);
}

QWidget *Navigatore::mostraEditorEspansioni(QWidget *da)
{
    auto *f = new Form10(m_stato);
    connect(f, &Form10::richiestoEditor, this, [this, f] { mostraEditor(f); });
    return mostra(f, da);
}

void Navigatore::mostraInformazioni(QWidget *da) { mostraAbout(da); }

void Navigatore::apriDocumentazione(QWidget *da)
{
    ApriDocumento(da, m_stato.cartellaProgramma + QStringLiteral("/vorbel.pdf"));
}

QWidget *Navigatore::AvviaEsercizi(qint16 indice, QWidget *menu)
{
    if (indice == 8) {
        esci();
        return nullptr;
    }
    SchermoEsercizio *schermo = creaSchermoEsercizio(indice, *m_contesto);
    if (!schermo)
        return nullptr;
    connect(schermo, &SchermoEsercizio::richiestoMenu, this,
            [this, schermo] { mostraMenu(schermo); });
    return mostra(schermo, menu);
}

void Navigatore::tornaAlMenu(QWidget *da) { mostraMenu(da); }

void Navigatore::esci()
{
    salvaImpostazioniConAvviso(m_corrente, m_stato);
    QApplication::closeAllWindows();
    Q_EMIT programmaFinito();
    QCoreApplication::exit(0);
}
