#pragma once
// The program's pictures: pointer images and button pictures, drawn as SVG and embedded.

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace Immagini {

enum class Puntatore { Freccia, Nota, Mano, FrecciaAvanti, Icona };

QCursor cursore(Puntatore p);
QIcon icona(const QString &nome); // "avanti", "ricomincia", "conferma", "icona", "avvio"
QPixmap immagine(const QString &nome, const QSize &dimensione);

} // namespace Immagini
