#include "etichettaaccesa.h"

#include "platform/colori.h"

#include <QLabel>

void accendiEtichetta(QLabel *l, bool acceso, const QColor &luce, const QColor &spento,
                      SpazioTesto spazio)
{
    Colori::sfondo(l, acceso ? luce : spento);
    Colori::testo(l, acceso ? Colori::contrasto(luce) : QColor(Qt::black));
    // Each property is set only when it changes: the highlight is drawn again at every move.
    const int forma = acceso ? QFrame::Box | QFrame::Plain : QFrame::NoFrame;
    if (l->frameStyle() != forma) {
        l->setFrameStyle(forma);
        l->setLineWidth(kBordoAcceso);
    }
    const int distanza = acceso ? kSpazioTesto - kBordoAcceso : kSpazioTesto;
    if (spazio == SpazioTesto::Rientro && l->indent() != distanza)
        l->setIndent(distanza);
    else if (spazio == SpazioTesto::Margine && l->margin() != distanza)
        l->setMargin(distanza);
}
