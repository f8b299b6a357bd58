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

    QLineEdit *Text1() const { return m_text1; }
    QLineEdit *Text2() const { return m_text2; }
    QLabel *Label2() const { return m_label2; }
    QLabel *Label3() const { return m_label3; }
    QScrollBar *HScroll1() const { return m_hscroll1; }
    QPushButton *Command1(int i) const { return m_command1.at(size_t(i)); }
    QPushButton *Command2() const { return m_command2; }
    QPushButton *Command3() const { return m_command3; }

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
    QLineEdit *m_text1;
    QLineEdit *m_text2;
    QLabel *m_label2;
    QScrollBar *m_hscroll1;
    QLabel *m_label3;
    std::array<QPushButton *, kNumeroDomande> m_command1{};
    QPushButton *m_command2;
    QPushButton *m_command3;
    EssResizer *m_resizer = nullptr;
};
