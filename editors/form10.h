#pragma once
// The expansion-list editor: a minimal sentence, an expansion and the question word it answers,
// chosen with one of thirteen buttons; the commands sit in the menu bar.

#include "editors/modelloeditor.h"
#include "editors/operazionifile.h"
#include "lists/domande.h"

#include <QMainWindow>
#include <array>

class EssResizer;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
struct StatoApplicazione;

class Form10 : public QMainWindow
{
    Q_OBJECT
  public:
    static const QSize kProgetto;

    explicit Form10(StatoApplicazione &stato);

    ModelloEditor &modello() { return m_modello; }
    void impostaScegliFile(ScegliFile scegli) { m_scegli = std::move(scegli); }

    // The menu's commands.
    void creaNuovoFile();
    void modificaFileEsistente();
    void salvaFile();
    // "Esci": asks before dropping unsaved work, then asks for the list editor.
    void tornaAgliArchivi();
    void accettaNuovaFrase();
    void accettaModifica();
    void scegliDomanda(int i);

    QLineEdit *casellaFraseMinima() const { return m_casellaFraseMinima; }
    QLineEdit *casellaEspansione() const { return m_casellaEspansione; }
    // The question word the expansion answers, as the question buttons choose it.
    QLabel *etichettaDomanda() const { return m_etichettaDomanda; }
    QLabel *etichettaPosizione() const { return m_etichettaPosizione; }
    QScrollBar *barra() const { return m_barra; }
    QPushButton *pulsanteDomanda(int i) const { return m_pulsantiDomanda.at(size_t(i)); }
    QPushButton *pulsanteAccettaNuova() const { return m_pulsanteAccettaNuova; }
    QPushButton *pulsanteAccettaModifica() const { return m_pulsanteAccettaModifica; }

  Q_SIGNALS:
    void richiestoEditor();

  private:
    // Shows a refused sentence's message and gives the keys back to the boxes; the message.
    QString rifiuto(const QString &errore);
    QStringList inseriti() const;
    void iniziaModifica();
    void sincronizzaBarra();
    void mostraRiga();
    void aggiornaControlli();
    QString cartella() const;

    StatoApplicazione &m_stato;
    ModelloEditor m_modello{TipoLista::Espansioni};
    ScegliFile m_scegli;
    QWidget *m_superficie;
    QLineEdit *m_casellaFraseMinima;
    QLineEdit *m_casellaEspansione;
    QLabel *m_etichettaDomanda;
    QScrollBar *m_barra;
    QLabel *m_etichettaPosizione;
    std::array<QPushButton *, kNumeroDomande> m_pulsantiDomanda{};
    QPushButton *m_pulsanteAccettaNuova;
    QPushButton *m_pulsanteAccettaModifica;
    EssResizer *m_resizer = nullptr;
};
