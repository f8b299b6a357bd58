#pragma once
// "Modifica archivio in uso": the command by which the teacher changes the list in use of an
// exercise. Written once; each exercise screen configures it.

#include "lists/tipilista.h"

#include <QString>
#include <functional>

class QWidget;
struct StatoApplicazione;

struct ComandoCambiaLista {
    TipoLista tipo = TipoLista::SoggettoPredicato;
    // The expansion screens: the single filter "*.TXT".
    bool schermoEspansioni = false;
    // Let pending window events run before the timer starts again.
    bool eventiPrimaDelTimer = false;
    std::function<void()> fermaTimer; // empty on the mouse screens
    std::function<void()> avviaTimer;
    std::function<void()> caricaLista;
    std::function<void()> nuovoTurno;
    // Chooses the file; by default the open dialog. Tests give their own.
    std::function<QString(QWidget *owner, const QString &cartella)> scegli;
};

// The menu caption of the command on each kind of screen.
QString didascaliaCambiaLista(bool schermoEspansioni);

// Runs the command; true when a new list was chosen and loaded. False when the dialog was
// cancelled or the chosen path holds characters that the code page cannot hold (told to the
// teacher; the list in use stays as it was).
bool eseguiCambiaLista(QWidget *owner, StatoApplicazione &stato, const ComandoCambiaLista &cmd);
