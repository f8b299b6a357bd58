#pragma once
// "Modifica archivio in uso": the choice of another list in use for an exercise. Written once;
// it only chooses and checks the path. The screen base stops the scanning around it, stores
// the path, loads the list and starts the next turn.

#include "lists/tipilista.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

struct ComandoCambiaLista {
    TipoLista tipo = TipoLista::SoggettoPredicato;
    // The expansion screens: the single filter "*.TXT".
    bool schermoEspansioni = false;
    // Chooses the file; by default the open dialog. Tests give their own.
    std::function<QString(QWidget *owner, const QString &cartella)> scegli;
};

// The menu caption of the command on each kind of screen.
QString didascaliaCambiaLista(bool schermoEspansioni);

// Shows the dialog in the folder of the list kind under `cartellaProgramma` and returns the path
// chosen. Nothing when the dialog was cancelled or the path holds characters that the code page
// cannot hold; both are told to the teacher. Changes nothing itself.
std::optional<QString> scegliLista(QWidget *owner, const QString &cartellaProgramma,
                                   const ComandoCambiaLista &cmd);
