#pragma once
// Writing the settings where the program does it (the menu's "Esci", leaving the configuration
// screen, another pupil chosen). The files keep the guest's settings, also while a pupil's are in
// use. A save that fails is told to the user; the program goes on.

#include <QtGlobal>

class Archivio;
class QString;
class QUuid;
class QWidget;
struct Impostazioni;
struct ImpostazioniAccesso;
struct StatoApplicazione;

bool salvaImpostazioniConAvviso(QWidget *parent, const StatoApplicazione &stato);

// A pupil's own settings into the store they were read from (a pupil's record is only ever
// there), their name and class as the store has them.
bool salvaImpostazioniAlunnoConAvviso(QWidget *parent, Archivio &archivio, const QUuid &alunno,
                                      const QString &nome, const Impostazioni &impostazioni,
                                      const ImpostazioniAccesso &accesso);
// The settings in use: those of the pupil at work into the store, the guest's into the files.
bool salvaImpostazioniInUsoConAvviso(QWidget *parent, Archivio &archivio,
                                     const StatoApplicazione &stato);
