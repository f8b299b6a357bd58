#pragma once
// An editor's one-line box that underlines in red waves, as the teacher types, the words the
// dictionaries do not know; on such a word the context menu (or F7 from the keys) offers up to
// five suggestions, "Ignora" and "Aggiungi al dizionario". Without a spelling to follow it is a
// plain line edit: one line, the same limits and keys.

#include "editors/ortografia.h"

#include <QLineEdit>
#include <QPointer>

class OrtografiaLista;
class QMenu;

class CasellaOrtografica : public QLineEdit
{
    Q_OBJECT
  public:
    explicit CasellaOrtografica(QWidget *parent);

    // Null: nothing is underlined and the menu is the line edit's own.
    void impostaOrtografia(OrtografiaLista *ortografia);
    // The words underlined now.
    const QList<Ortografia::Sconosciuta> &sconosciute() const { return m_sconosciute; }
    // The unknown word at the character `posizione` (or right after it); -1: none.
    int sconosciutaIn(int posizione) const;
    // The context menu at `posizione`: the line edit's own, with the word's suggestions and
    // commands on top when an unknown word stands there. Owned by the caller.
    QMenu *menuPer(int posizione);
    // F7: the next unknown word from the cursor on (or the first) is selected and its menu
    // opened under it; false when no word is underlined.
    bool mostraSuggerimenti();

  protected:
    void paintEvent(QPaintEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

  private:
    void ricontrolla();
    void sostituisci(int indice, const QString &parola);
    // The horizontal place of the text position `i` in the widget.
    qreal xDi(int i) const;

    QPointer<OrtografiaLista> m_ortografia;
    QList<Ortografia::Sconosciuta> m_sconosciute;
};
