#pragma once
// What the editors share around their model: the file dialogs, the ".txt" completion, the
// messages of a failed open or save and the question before unsaved sentences are dropped.

#include <QString>
#include <QStringList>
#include <functional>

class ModelloEditor;
class QPushButton;
class QWidget;

// Chooses a file: mode FinestraApri or FinestraSalva, the name offered and the folder the dialog
// opens in; an empty result when cancelled. By default the standard dialog; tests give their own.
using ScegliFile = std::function<QString(QWidget *owner, qint16 modo, const QString &nomeIniziale,
                                         const QString &cartella)>;

ScegliFile scegliFilePredefinito();

// "Modifico un file esistente": true when a list was opened into the model. A cancelled dialog
// or a file that cannot be read is told and leaves the model as it was.
bool apriLista(QWidget *owner, ModelloEditor &modello, const QString &cartella,
               const ScegliFile &scegli);
// "Salva la lista creata": true when the list was written. A failed write is told and the list
// stays in the model, to be saved elsewhere. Before writing over a file that would lose what the
// teacher did not see here (sentences past the 500th, a colleague's changes) the teacher is asked,
// and "No" brings the dialog back for another name; a name the exercises could not use is refused
// the same way.
bool salvaLista(QWidget *owner, ModelloEditor &modello, const QString &cartella,
                const ScegliFile &scegli);
// Sentences accepted since the last save, or what the boxes hold (`inseriti`) and no accept
// command has stored.
bool lavoroDaSalvare(const ModelloEditor &modello, const QStringList &inseriti);
// True when nothing unsaved would be lost, or the teacher agrees to lose it: sentences accepted
// since the last save, or what the boxes hold (`inseriti`) and no accept command has stored.
bool confermaAbbandono(QWidget *owner, const ModelloEditor &modello, const QStringList &inseriti);

QString messaggioNessunaLista();
QString messaggioApertura(const QString &percorso);
QString messaggioSalvataggio(const QString &percorso, int errore = 0);
QString domandaSostituisci(const QString &percorso);
QString domandaAbbandono();
QString domandaTestoNonAccettato();
QString domandaFrasiPerse(const QString &percorso, int nelFile, int perse);
QString domandaCambiato(const QString &percorso);
QString messaggioNomeNonUsabile(const QString &caratteri);

// Shrinks a button's font until its caption fits its width (after the resizer set the font).
void adattaTesto(QPushButton *pulsante);
