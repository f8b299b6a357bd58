/*
 * Connects dwell selection to a mouse screen's cards and targets, so that a card and then a target
 * chosen by dwelling end in the target's rilascia with that card's index.
 */
#include "sostaschermo.h"

#include "cartatrascinabile.h"
#include "core/impostazioniaccesso.h"
#include "input/sostapuntatore.h"

#include <QWidget>

SostaPuntatore *installaSosta(QWidget *superficie, const ImpostazioniAccesso &accesso,
                              const QColor &colore)
{
    if (accesso.sostaMs() <= 0)
        return nullptr;
    auto *sosta = new SostaPuntatore(superficie, accesso.sostaMs(), colore);
    // findChildren sees only what is on the surface at this moment, so the cards and targets must
    // exist before this call; later ones get no role.
    for (CartaTrascinabile *c : superficie->findChildren<CartaTrascinabile *>())
        sosta->impostaRuolo(c, SostaPuntatore::Ruolo::Carta);
    for (BersaglioRilascio *b : superficie->findChildren<BersaglioRilascio *>())
        sosta->impostaRuolo(b, SostaPuntatore::Ruolo::Bersaglio);
    QObject::connect(sosta, &SostaPuntatore::deposta, superficie,
                     [](QWidget *carta, QWidget *bersaglio) {
                         auto *c = qobject_cast<CartaTrascinabile *>(carta);
                         auto *b = qobject_cast<BersaglioRilascio *>(bersaglio);
                         if (c && b)
                             b->rilascia(c->indice());
                     });
    return sosta;
}
