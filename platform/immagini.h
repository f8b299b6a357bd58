#pragma once
// The program's pictures: pointer images and button pictures, drawn as SVG and embedded.

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace Immagini {

enum class Puntatore { Freccia, Nota, Mano, FrecciaAvanti, Icona };

QCursor cursore(Puntatore p);
// "avanti", "ricomincia", "conferma", "icona", "avvio". Every call makes a new icon, and the
// pictures drawn from it are kept in the pixmap cache under that icon's own key: a control
// that is drawn again and again keeps its icon instead of asking for it anew.
QIcon icona(const QString &nome);
// The picture `nome` at `dimensione` (and twice that for high-density screens), drawn whole in
// every mode: a disabled button that stands for a lit one shows it unfaded.
QIcon iconaIntera(const QString &nome, const QSize &dimensione);
QPixmap immagine(const QString &nome, const QSize &dimensione);

} // namespace Immagini
