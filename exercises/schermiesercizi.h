#pragma once
// Which screen each entry of the main menu opens: the mouse screen in ModoMouse, the scanning
// screen in the other modes.

class QWidget;
struct ContestoEsercizio;

// Null for an entry whose exercise has no screen.
QWidget *creaSchermoEsercizio(int voce, ContestoEsercizio &contesto);
