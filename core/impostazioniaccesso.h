#pragma once
// The switch-access settings and their file "vorbelaccesso.ini", kept beside "vorbel.ini" so
// that file stays as other copies of the program read it. Windows-1252 text, CR LF, one
// "key=value" per line. Every default leaves the scanning as it is without them; the settings
// added after the first four are written only when they differ from their default, so a file
// with those at their defaults stays byte for byte as it was.

#include "core/immaginealunno.h"
#include "core/impostazionilettura.h"
#include "core/sensore.h"

#include <QByteArray>
#include <QString>
#include <algorithm>

struct ImpostazioniAccesso {
    // Read aloud the choice the highlight lands on.
    bool LetturaAdAltaVoce = false;
    // Tenths of a second a switch must be held to count; 0: every press counts.
    qint16 TempoAccettazione = 0;
    // Tenths of a second after a selection during which the switch is ignored; 0: none.
    qint16 PausaDopoScelta = 0;
    // How many steps the automatic highlight stays on the first choice of a new turn; 1: one.
    qint16 AttesaPrimaScelta = 1;
    // The switches: automatic scanning's "Tasto del sensore", manual scanning's "avanza" and
    // "scegli". Never Esc; "avanza" and "scegli" never the same.
    SensoriScansione Sensori;
    // Mouse mode: resting the pointer on a choice for TempoSosta tenths of a second selects it.
    bool SelezioneConSosta = false;
    qint16 TempoSosta = 15;
    // Mouse mode on a touch screen or an interactive whiteboard: a finger carries a card as the
    // mouse drags it, one finger at a time.
    bool SchermoTattile = false;
    // Manual and automatic scanning: on a board of many choices the highlight first moves over
    // groups of them, then over the choices of the group selected.
    bool ScansioneAGruppi = false;
    // "la scansione aspetta la voce": with read aloud on, an automatic step waits until what
    // the highlight stands on has been read.
    bool ScansioneAspettaVoce = true;
    // Group scanning: the way out of an entered group after its last choice, a group of one
    // choice selected at once, and no groups to scan while one alone has choices in play.
    bool UscitaDalGruppo = false;
    // Automatic scanning stops after this many passes without a selection, and the switch sets it
    // going again; 0: it never stops.
    qint16 GiriScansione = 0;
    // Automatic scanning by holding the switch: the highlight moves while it is held, and its
    // release selects.
    bool ScansioneTenendo = false;
    // How the highlight is drawn for a pupil who sees it better larger: the width of its frames
    // (0 "sottile", as they always were; 1 "spessa"; 2 "molto spessa"), and with group scanning
    // a tint of the highlight colour behind the group lit as well as its frame.
    qint16 SpessoreEvidenziazione = 0;
    bool TintaGruppo = false;
    // Automatic scanning: the pace may go under a second, down to half a second.
    bool PassoSottoIlSecondo = false;
    // A short click at each step of the highlight, one sound for a group and another for a
    // choice, for a pupil who follows the scanning by ear.
    bool SuonoPasso = false;
    // A pupil's "Ripasso delle frasi sbagliate": the exercises that take one sentence of the list
    // a turn take the next from the pupil's review boxes, not at random.
    bool RipassoFrasiSbagliate = false;
    // "Togli l'ultima parola" on the word-order screen, beside "Ricomincia": the last word
    // placed goes back to its button.
    bool TogliUltimaParola = false;
    // With read aloud on, after a wrong answer the sentence (or the subject to match) is read
    // again before the choice the highlight stands on.
    bool RileggiDopoErrore = false;
    // How the pupil's texts are drawn on the exercise screens.
    ImpostazioniLettura Lettura;
    // A pupil's picture on "Chi lavora oggi?"; the guest has none.
    ImmagineAlunno Immagine;

    static constexpr qint16 kMassimoAccettazione = 30;
    static constexpr qint16 kMassimoPausa = 50;
    static constexpr qint16 kMassimaAttesa = 5;
    static constexpr qint16 kMinimaSosta = 5;
    static constexpr qint16 kMassimaSosta = 50;
    static constexpr qint16 kMassimoGiri = 5;
    static constexpr qint16 kUltimoSpessore = 2;

    // The values as the scanning takes them.
    int accettazioneMs() const { return TempoAccettazione * 100; }
    int pausaMs() const { return PausaDopoScelta * 100; }
    int primoPasso() const { return AttesaPrimaScelta; }
    const SensoriScansione &sensori() const { return Sensori; }
    // The dwell time of the mouse screens; 0: no dwell selection.
    int sostaMs() const { return SelezioneConSosta ? TempoSosta * 100 : 0; }
    // The automatic step waits for the voice.
    bool attesaVoce() const { return LetturaAdAltaVoce && ScansioneAspettaVoce; }
    // The sentence is read again after a wrong answer.
    bool rileggiDopoErrore() const { return LetturaAdAltaVoce && RileggiDopoErrore; }
    // The frames' thickness as the screens draw it: 0, 1 or 2.
    int livelloSpessore() const
    {
        return std::clamp<int>(SpessoreEvidenziazione, 0, kUltimoSpessore);
    }

    bool operator==(const ImpostazioniAccesso &o) const;
    bool operator!=(const ImpostazioniAccesso &o) const { return !(*this == o); }
};

constexpr const char *kFileAccesso = "vorbelaccesso.ini";

QByteArray testoImpostazioniAccesso(const ImpostazioniAccesso &acc);
// Lenient: keys in any case and order, blanks around keys and values, unknown lines and
// unreadable values skipped (that setting keeps its default), values beyond their range held at
// the nearer end; "avanza" and "scegli" read as one switch both go back to their defaults.
// Never fails.
ImpostazioniAccesso leggiImpostazioniAccesso(const QByteArray &byte);

// The defaults when the file is missing or cannot be read; silently.
void CaricaImpostazioniAccesso(ImpostazioniAccesso &acc, const QString &cartellaImpostazioni);
// Written like "vorbel.ini": replaced whole (mode 0666), or rewritten in place when the file
// belongs to another user of the shared folder. False when it could not be written.
bool SalvaImpostazioniAccesso(const ImpostazioniAccesso &acc, const QString &cartellaImpostazioni,
                              int *errore = nullptr);
