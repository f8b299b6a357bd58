#pragma once
// A pupil's picture drawn: a shipped SVG picture at any size, or the teacher's image scaled; and
// an image file read into a picture.

#include "core/immaginealunno.h"

#include <QPixmap>
#include <QString>
#include <optional>

namespace Figure {

// The picture fitted into `lato` (kept in proportion, centred), for a screen of `scala` device
// pixels per pixel; a null pixmap for none or bytes that cannot be read.
QPixmap disegna(const ImmagineAlunno &immagine, const QSize &lato, qreal scala = 1.0);

// The image of the file at `percorso`, scaled to fit ImmagineAlunno::kLatoMassimo and kept as
// PNG; nothing when the file is not an image that can be read.
std::optional<ImmagineAlunno> daFile(const QString &percorso);

// The file dialog's filter of the images that can be read.
QString filtroImmagini();

} // namespace Figure
