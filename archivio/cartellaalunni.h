#pragma once
// The folder that keeps the pupils' files: the store, its WAL files and the damaged copies set
// aside. It stands in the settings folder, which every account of the PC may read and write,
// but it is reserved to the accounts of the group "lessivo" (mode 2770, setgid, so that every
// file made in it has that group) and its files are 0660: an account outside the group reads
// and changes nothing of the pupils, and works as the guest. The package makes the group and
// the folder; the program makes the folder itself where the package did not.

#include <QString>

namespace CartellaAlunni {

constexpr const char *kNome = "lessivo-alunni";
constexpr const char *kGruppo = "lessivo";
// How long a damaged copy set aside is kept before it is removed: it keeps the data of pupils
// that may have been removed since.
constexpr int kGiorniCopie = 30;

enum class Accesso {
    Pronta,         // this account reads and writes in it
    FuoriDalGruppo, // reserved to the group, which this account is not in
    NonCreata,      // missing, and it could not be made (the settings folder, the disk)
};

// The folder, with a final separator, in a settings folder given with or without one.
QString percorso(const QString &cartellaImpostazioni);

// Whether this account may use the folder, changing nothing.
Accesso accesso(const QString &cartellaImpostazioni);

// Makes the folder when missing and this account may have it; brings into it the store (and
// the damaged copies) that an earlier version kept in the settings folder itself; makes its
// files reserved; removes the damaged copies set aside more than kGiorniCopie days ago.
Accesso prepara(const QString &cartellaImpostazioni);

// 0660: read and written by the owner and the group only.
bool rendiRiservato(const QString &file);

// What the teacher reads on "Alunni" when the folder may not be used, and why.
QString motivo(Accesso accesso);

// The name of this account, as the administrator adds it to the group.
QString nomeAccount();

} // namespace CartellaAlunni
