// What differs between the four recognition screens: the list, the words of the instruction and
// of the report's title, and the look of the mouse and the scanning screen.

#include "form4.h"
#include "form5.h"
#include "platform/colori.h"

namespace {
AspettoRiconosci mouse(const char *nome, TipoLista tipo, const QString &titolo,
                       const QString &istruzione)
{
    AspettoRiconosci a;
    a.nome = QString::fromLatin1(nome);
    a.tipoLista = tipo;
    a.regole.titoloReport = titolo;
    a.regole.coloreCasuale = true;
    a.sfondo = QColor(0xFF, 0xE0, 0xC0);
    a.regole.sfondo = Colori::inPacked(a.sfondo);
    a.istruzione = istruzione;
    return a;
}

AspettoRiconosci scansione(AspettoRiconosci a, const char *nome, const QString &istruzione)
{
    a.nome = QString::fromLatin1(nome);
    a.regole.scansione = true;
    a.regole.coloreCasuale = false;
    a.sfondo = QColor(0xFF, 0xFF, 0xC0);
    a.regole.sfondo = Colori::inPacked(a.sfondo);
    a.istruzione = istruzione;
    return a;
}
} // namespace

AspettoRiconosci aspettoForm4()
{
    return mouse("Form4", TipoLista::Soggetto, QStringLiteral("      RICONOSCI IL SOGGETTO "),
                 QStringLiteral("clicca sul soggetto"));
}

AspettoRiconosci aspettoForm4s()
{
    return scansione(aspettoForm4(), "Form4s", QStringLiteral("riconosci il soggetto"));
}

AspettoRiconosci aspettoForm5()
{
    return mouse("Form5", TipoLista::Predicato, QStringLiteral("      RICONOSCI IL PREDICATO "),
                 QStringLiteral("clicca sul predicato"));
}

AspettoRiconosci aspettoForm5s()
{
    return scansione(aspettoForm5(), "Form5s", QStringLiteral("riconosci il predicato"));
}
