#pragma once
// The settings record and the settings file "vorbel.ini": eleven lines, one value per line,
// single-byte text with CR LF.

#include "core/modoinput.h"
#include "lists/tipilista.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct Impostazioni {
    bool SuoniAttivi = true;
    QString PercorsoFrasiDaOrdinare;
    QString PercorsoSoggettoPredicato;
    QString PercorsoPredicato;
    QString PercorsoSoggetto;
    QString PercorsoComponi;
    QString PercorsoEspansioni;
    bool CursoreDiSistema = false;
    qint16 ModalitaInput = ModoMouse;
    qint16 VelocitaScansione = 4;
    double ColoreScansione = 255;

    // What the screens act on: a mode outside 0..3 read from a hand-edited file works as the
    // mouse mode, and the pace stays within 4..60 quarter seconds; `sottoIlSecondo` (a pupil's
    // "passo fino a mezzo secondo") lets it go down to 2, half a second.
    ModoInput modalita() const;
    qint16 velocita(bool sottoIlSecondo = false) const;
    static constexpr qint16 kMinimaVelocita = 4;
    static constexpr qint16 kMinimaVelocitaBreve = 2;
    static constexpr qint16 kMassimaVelocita = 60;

    QString &percorso(TipoLista tipo);
    const QString &percorso(TipoLista tipo) const;
    bool operator==(const Impostazioni &o) const;
};

constexpr const char *kFileImpostazioni = "vorbel.ini";

void ImpostazioniPredefinite(Impostazioni &imp, const QString &cartellaProgramma);

// The file's content as the record holds it, byte for byte: Windows-1252, or UTF-8 as a whole
// when a path holds a character that the code page cannot hold (`nonCodificabili` receives
// those characters).
QByteArray testoImpostazioni(const Impostazioni &imp, QString *nonCodificabili = nullptr);
// The eleven lines, read leniently; nothing when a line is missing or a number is not one.
std::optional<Impostazioni> leggiImpostazioni(const QByteArray &byte);

bool FileEsiste(const QString &percorso);
// Fills the record from the file, or with the defaults when it cannot be read; silently.
void CaricaImpostazioni(Impostazioni &imp, const QString &cartellaImpostazioni,
                        const QString &cartellaProgramma);
// False when the file could not be written. The file is replaced whole (mode 0666) or, when it
// belongs to another user of the shared folder, rewritten in place.
// `errore`, when given, receives the system's error number of a failed write.
bool SalvaImpostazioni(const Impostazioni &imp, const QString &cartellaImpostazioni,
                       int *errore = nullptr);
