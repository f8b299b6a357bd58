#pragma once
// Whether the editors check the teacher's Italian: the underline of unknown words as the teacher
// types and the "Controlla la lista" command. Off until the teacher turns it on on the editor's
// start view; the choice is the PC's, kept in "lessivo-editor.ini" in the settings folder
// (Windows-1252, CR LF, the one line "ControlloItaliano=1"). Qt Core only.

#include <QByteArray>
#include <QString>

constexpr const char *kFileImpostazioniEditor = "lessivo-editor.ini";

QByteArray testoImpostazioniEditor(bool controlloItaliano);
// Lenient: the key in any case, blanks around it and its value; anything else reads as off.
bool leggiImpostazioniEditor(const QByteArray &byte);

// Off when the file is missing or cannot be read.
bool CaricaControlloItaliano(const QString &cartellaImpostazioni);
// False, with the system's error number, when the file could not be written.
bool SalvaControlloItaliano(bool controlloItaliano, const QString &cartellaImpostazioni,
                            int *errore = nullptr);
// The school's dictionary in the settings folder.
QString percorsoDizionarioScuola(const QString &cartellaImpostazioni);
