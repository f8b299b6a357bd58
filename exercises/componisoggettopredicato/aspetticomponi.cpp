// What differs between the four compose screens.

#include "form1.h"
#include "form2.h"

namespace {
// A colour belongs to a target, not to a side or a part of speech: target 0 is green and target 1
// light blue on all four screens, so on Form2s green marks the predicate.
const QColor kVerde(0x80, 0xFF, 0x80);
const QColor kAzzurro(0x00, 0xFF, 0xFF);
} // namespace

AspettoComponi aspettoForm1()
{
    AspettoComponi a;
    a.nome = QStringLiteral("Form1");
    a.regole.titoloReport = QStringLiteral("      COMPONI SOGGETTO E PREDICATO ");
    a.regole.bersaglioSinistro = 0;
    a.sfondo = QColor(0xFF, 0xC0, 0xC0);
    a.coloreBersaglioSinistro = kVerde;
    a.coloreBersaglioDestro = kAzzurro;
    a.didascaliaSinistra = QStringLiteral("soggetto");
    a.didascaliaDestra = QStringLiteral(" predicato");
    a.istruzione = QStringLiteral("Trascina le parti della frase per comporre la frase in questo "
                                  "ordine: soggetto - predicato ");
    return a;
}

// Changes only the name, the scanning flag and the instruction; a colour, caption or title altered
// in aspettoForm1 shows here too.
AspettoComponi aspettoForm1s()
{
    AspettoComponi a = aspettoForm1();
    a.nome = QStringLiteral("Form1s");
    a.regole.scansione = true;
    a.istruzione = QStringLiteral("Trascina le parti della frase per comporre la frase in questo "
                                  "ordine:  soggetto - predicato ");
    return a;
}

AspettoComponi aspettoForm2()
{
    AspettoComponi a;
    a.nome = QStringLiteral("Form2");
    a.regole.titoloReport = QStringLiteral("      COMPONI PREDICATO E SOGGETTO  ");
    // Target 0 takes the subject and stands on the right.
    a.regole.bersaglioSinistro = 1;
    a.sfondo = QColor(0xC0, 0xC0, 0xFF);
    a.coloreBersaglioSinistro = kAzzurro;
    a.coloreBersaglioDestro = kVerde;
    a.didascaliaSinistra = QStringLiteral(" predicato");
    a.didascaliaDestra = QStringLiteral("soggetto");
    a.istruzione = QStringLiteral("Trascina le parti della frase per comporre la frase in questo "
                                  "ordine:  predicato - soggetto ");
    return a;
}

// Background, report title and instruction come from aspettoForm2; what depends on which target
// holds which part is set again here.
AspettoComponi aspettoForm2s()
{
    AspettoComponi a = aspettoForm2();
    a.nome = QStringLiteral("Form2s");
    // The fields are loaded the other way round: card 0 and target 0 are the predicate, on the
    // left, and the scanning screen takes the predicate first.
    a.regole.scansione = true;
    a.regole.campiScambiati = true;
    // Has to change together with campiScambiati: with the fields exchanged and this left at 1,
    // the subject would stand on the left and the report line would read subject, then predicate.
    a.regole.bersaglioSinistro = 0;
    a.coloreBersaglioSinistro = kVerde;
    a.coloreBersaglioDestro = kAzzurro;
    a.didascaliaSinistra = QStringLiteral("predicato");
    a.didascaliaDestra = QStringLiteral("soggetto");
    return a;
}
