// A compose screen in manual scanning on a real display, with the fixed list and draws of the
// read-aloud tests: the program that the accessibility-tree check drives with real keys. With
// the argument "tenendo", in automatic scanning by holding the switch, at one step a second; with
// "giri", in automatic scanning that stops after one pass without a selection; with "tastierino",
// manual scanning with the keypad's 4 as "avanza".
#include <cstring>
#include "exercises/componisoggettopredicato/form1.h"
#include "helpers/contestoprova.h"
#include "platform/ripetizionerilevabile.h"
#include "platform/schermo.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lessivo-prova-atspi"));
    // A held key repeats as the program itself has it repeat.
    chiediRipetizioneRilevabile();
    ContestoProva prova;
    // The subject card on the right: the highlight starts on the predicate, at the left.
    prova.listaSoggettoPredicato("Il cane,abbaia\r\nLa mamma,cucina\r\n");
    StatoApplicazione &stato = prova.stato;
    stato.impostazioni.ModalitaInput = ModoScansioneManuale;
    if (argc > 1 && std::strcmp(argv[1], "tenendo") == 0) {
        stato.impostazioni.ModalitaInput = ModoScansioneAutomatica;
        stato.impostazioni.VelocitaScansione = 4;
        stato.accesso.ScansioneTenendo = true;
    }
    if (argc > 1 && std::strcmp(argv[1], "giri") == 0) {
        stato.impostazioni.ModalitaInput = ModoScansioneAutomatica;
        stato.impostazioni.VelocitaScansione = 4;
        stato.accesso.GiriScansione = 1;
    }
    if (argc > 1 && std::strcmp(argv[1], "tastierino") == 0)
        stato.accesso.Sensori.avanza = *Sensore::diTasto(Sensore::kTastierino | Qt::Key_4);
    stato.casuale.impostaSequenza(Uso::Frase, {0.0, 0.7});
    stato.casuale.impostaSequenza(Uso::Posti, {0.2, 0.0});
    Form1s schermo(prova.contesto);
    Schermo::mostraSchermoIntero(&schermo);
    std::puts("pronto");
    std::fflush(stdout);
    return QApplication::exec();
}
