#pragma once
// Writing the program's files so that a write that cannot reach the disk (a full disk, a quota,
// a file too large) fails, says so, and leaves the old bytes where they were.

#include <QByteArray>
#include <QString>

namespace Testo {

// Writes the new bytes in full into a hidden file beside the old one, forces them to the disk,
// and only then renames it over the old file; any failure removes the new file and leaves the
// old one untouched. A file that was there keeps its mode; a new one gets the umask's.
// Leftovers of an earlier write killed before its rename are removed from the folder.
// `errore`, when given, receives the system's error number of a failure.
bool scriviFileAtomico(const QString &percorso, const QByteArray &byte, int *errore = nullptr);
// Rewrites an existing file in place, keeping its owner and mode; for a file that cannot be
// replaced by rename (another user's file in a shared folder). Never creates the file. The
// file grows first, and only once the new bytes are known to fit is the old text overwritten;
// on a failure the old bytes are put back.
bool riscriviSulPosto(const QString &percorso, const QByteArray &byte, int *errore = nullptr);
// Makes a file readable and writable by every user, whatever the umask.
bool apriATutti(const QString &percorso);

// A file of the folder that every user of the machine shares (mode 1777): replaced atomically
// and left writable by all; only where the sticky bit forbids replacing another user's file,
// which is itself writable by all, is it rewritten in place.
bool scriviFileCondiviso(const QString &percorso, const QByteArray &byte, int *errore = nullptr);

// Why a write failed, in a sentence a teacher can act on (a full disk, a folder that may not be
// written); empty for a cause the teacher cannot do anything about.
QString motivoErrore(int errore);

// The hidden name of the new file a write puts beside `percorso` before its rename.
QString prefissoTemporaneo(const QString &percorso);

} // namespace Testo
