/*
 * Turns the access settings record into "key=value" text and back, and loads and saves that text
 * as a file. Loading starts from a default record and lets each recognised line overwrite one
 * setting; saving builds the whole text first and then hands its bytes to the shared-folder
 * writer. Writer and reader use the same key constants and the same two tables, so a key is
 * spelled in one place. A setting kept under its own key constant needs a line in the writer, a
 * branch in the reader and a term in the comparison.
 */
#include "impostazioniaccesso.h"

#include "lists/scritturafile.h"
#include "lists/testo.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace {

// These names are the file format. Renaming one makes existing files lose that setting without a
// message, because the reader skips a key it does not know and the default stays.
const char *const kLettura = "LetturaAdAltaVoce";
const char *const kAccettazione = "TempoAccettazione";
const char *const kPausa = "PausaDopoScelta";
const char *const kAttesa = "AttesaPrimaScelta";
const char *const kSensore = "TastoSensore";
const char *const kAvanza = "TastoAvanza";
const char *const kScegli = "TastoScegli";
const char *const kSosta = "SelezioneConSosta";
const char *const kTempoSosta = "TempoSosta";
const char *const kTattile = "SchermoTattile";
const char *const kGruppi = "ScansioneAGruppi";
const char *const kRipasso = "RipassoFrasiSbagliate";
const char *const kAspettaVoce = "ScansioneAspettaVoce";
const char *const kUscita = "UscitaDalGruppo";
const char *const kGiri = "GiriScansione";
const char *const kTenendo = "ScansioneTenendo";
const char *const kSpessore = "SpessoreEvidenziazione";
const char *const kTinta = "TintaGruppo";
const char *const kSottoIlSecondo = "PassoSottoIlSecondo";
const char *const kSuonoPasso = "SuonoPasso";
const char *const kMaiuscolo = "StampatoMaiuscolo";
const char *const kCarattere = "Carattere";
const char *const kDimensione = "DimensioneTesto";
const char *const kSpaziatura = "Spaziatura";
const char *const kImmagine = "Immagine";

// The word-order screen's choices, written only when they differ from their default (off).
struct VoceScelta {
    const char *chiave;
    bool ImpostazioniAccesso::*campo;
};
// Each row ties a key to a member, and both the writer and the reader loop over the table: a new
// on/off choice added here is stored and read back at once. The comparison operator does not use
// the table and needs its own term.
const VoceScelta kScelteOrdine[] = {{"TogliUltimaParola", &ImpostazioniAccesso::TogliUltimaParola},
                                    {"RileggiDopoErrore", &ImpostazioniAccesso::RileggiDopoErrore}};

// The switches as they are written, each with its default.
struct VoceSensore {
    const char *chiave;
    Sensore SensoriScansione::*campo;
};
// The rows are written in this order and read in any order. Each member is reached through
// `Sensori`, so the pointers are to SensoriScansione and not to the outer record.
const VoceSensore kSensori[] = {{kSensore, &SensoriScansione::automatico},
                                {kAvanza, &SensoriScansione::avanza},
                                {kScegli, &SensoriScansione::scegli}};

// Case is ignored so that a key typed by hand as "tempososta" still finds "TempoSosta".
bool chiave(const QString &letta, const char *nome)
{
    return letta.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

// These two words must stay among those that leggiVero accepts, or a saved switch would come back
// as its default.
QString testoVero(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

// "True" or "False" in any case, or 1 and 0; anything else leaves `campo` as it is.
void leggiVero(const QString &valore, bool &campo)
{
    // Only the words ignore case; the digits must stand alone, so "01" or an empty value changes
    // nothing.
    if (valore.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
        valore == QLatin1String("1"))
        campo = true;
    else if (valore.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
             valore == QLatin1String("0"))
        campo = false;
}

// Reads a whole number and holds it between `minimo` and `massimo`. With the range 0 to 5, "99"
// gives 5 and "-3" gives 0, while "abc", an empty value or a number too large for an int leaves
// `campo` untouched. Both ends must fit in a qint16, and `minimo` must not exceed `massimo`.
void leggiIntero(const QString &valore, qint16 &campo, int minimo, int massimo)
{
    bool ok = false;
    const int v = valore.toInt(&ok);
    // The value is clamped as an int and narrowed afterwards. Narrowing first would wrap 70000 to
    // 4464, and the range check would then judge the wrong number.
    if (ok)
        campo = qint16(std::clamp(v, minimo, massimo));
}

} // namespace

// Compares field by field, with the three switches taken one at a time. A field added to the
// record and left out here would make two records that differ only in it count as equal, and
// operator!= follows this result.
bool ImpostazioniAccesso::operator==(const ImpostazioniAccesso &o) const
{
    return LetturaAdAltaVoce == o.LetturaAdAltaVoce && TempoAccettazione == o.TempoAccettazione &&
           PausaDopoScelta == o.PausaDopoScelta && AttesaPrimaScelta == o.AttesaPrimaScelta &&
           Sensori.automatico == o.Sensori.automatico && Sensori.avanza == o.Sensori.avanza &&
           Sensori.scegli == o.Sensori.scegli && SelezioneConSosta == o.SelezioneConSosta &&
           TempoSosta == o.TempoSosta && SchermoTattile == o.SchermoTattile &&
           ScansioneAGruppi == o.ScansioneAGruppi &&
           ScansioneAspettaVoce == o.ScansioneAspettaVoce &&
           UscitaDalGruppo == o.UscitaDalGruppo && GiriScansione == o.GiriScansione &&
           ScansioneTenendo == o.ScansioneTenendo &&
           RipassoFrasiSbagliate == o.RipassoFrasiSbagliate &&
           TogliUltimaParola == o.TogliUltimaParola && RileggiDopoErrore == o.RileggiDopoErrore &&
           SpessoreEvidenziazione == o.SpessoreEvidenziazione && TintaGruppo == o.TintaGruppo &&
           PassoSottoIlSecondo == o.PassoSottoIlSecondo && SuonoPasso == o.SuonoPasso &&
           Lettura == o.Lettura &&
           Immagine == o.Immagine;
}

// The first four settings are written in every case, so a default record gives exactly four lines,
// with the values False, 0, 0 and 1. A missing line therefore means "the default": changing a
// default in the record also changes what existing files mean. Values are written as they stand;
// ranges are applied on reading.
QByteArray testoImpostazioniAccesso(const ImpostazioniAccesso &acc)
{
    const QString fine = QLatin1String(Testo::fineRiga());
    QString testo = QLatin1String(kLettura) + u'=' +
                    (acc.LetturaAdAltaVoce ? QStringLiteral("True") : QStringLiteral("False")) +
                    fine + QLatin1String(kAccettazione) + u'=' +
                    QString::number(acc.TempoAccettazione) + fine + QLatin1String(kPausa) + u'=' +
                    QString::number(acc.PausaDopoScelta) + fine + QLatin1String(kAttesa) + u'=' +
                    QString::number(acc.AttesaPrimaScelta) + fine;
    // A fresh record supplies the defaults to compare with, so they are stated only in the struct
    // and cannot drift from a second list here.
    const SensoriScansione predefiniti;
    // Each switch is compared on its own: when only "avanza" was changed, only its line is written
    // and the reader takes the default for "scegli".
    for (const VoceSensore &v : kSensori)
        if (acc.Sensori.*v.campo != predefiniti.*v.campo)
            testo += QLatin1String(v.chiave) + u'=' + (acc.Sensori.*v.campo).nome() + fine;
    const ImpostazioniAccesso iniziali;
    if (acc.SelezioneConSosta != iniziali.SelezioneConSosta)
        testo += QLatin1String(kSosta) + u'=' + testoVero(acc.SelezioneConSosta) + fine;
    // Written whether or not dwell selection is on, so the chosen time is still there when it is
    // switched on again.
    if (acc.TempoSosta != iniziali.TempoSosta)
        testo += QLatin1String(kTempoSosta) + u'=' + QString::number(acc.TempoSosta) + fine;
    if (acc.SchermoTattile != iniziali.SchermoTattile)
        testo += QLatin1String(kTattile) + u'=' + testoVero(acc.SchermoTattile) + fine;
    if (acc.ScansioneAGruppi != iniziali.ScansioneAGruppi)
        testo += QLatin1String(kGruppi) + u'=' + testoVero(acc.ScansioneAGruppi) + fine;
    if (acc.RipassoFrasiSbagliate != iniziali.RipassoFrasiSbagliate)
        testo += QLatin1String(kRipasso) + u'=' + testoVero(acc.RipassoFrasiSbagliate) + fine;
    // This one is on by default, unlike the other on/off settings, so the only line written for it
    // says False.
    if (acc.ScansioneAspettaVoce != iniziali.ScansioneAspettaVoce)
        testo += QLatin1String(kAspettaVoce) + u'=' + testoVero(acc.ScansioneAspettaVoce) + fine;
    if (acc.UscitaDalGruppo != iniziali.UscitaDalGruppo)
        testo += QLatin1String(kUscita) + u'=' + testoVero(acc.UscitaDalGruppo) + fine;
    if (acc.GiriScansione != iniziali.GiriScansione)
        testo += QLatin1String(kGiri) + u'=' + QString::number(acc.GiriScansione) + fine;
    if (acc.ScansioneTenendo != iniziali.ScansioneTenendo)
        testo += QLatin1String(kTenendo) + u'=' + testoVero(acc.ScansioneTenendo) + fine;
    for (const VoceScelta &v : kScelteOrdine)
        if (acc.*v.campo != iniziali.*v.campo)
            testo += QLatin1String(v.chiave) + u'=' + testoVero(acc.*v.campo) + fine;
    if (acc.SpessoreEvidenziazione != iniziali.SpessoreEvidenziazione)
        testo +=
            QLatin1String(kSpessore) + u'=' + QString::number(acc.SpessoreEvidenziazione) + fine;
    if (acc.TintaGruppo != iniziali.TintaGruppo)
        testo += QLatin1String(kTinta) + u'=' + testoVero(acc.TintaGruppo) + fine;
    if (acc.PassoSottoIlSecondo != iniziali.PassoSottoIlSecondo)
        testo += QLatin1String(kSottoIlSecondo) + u'=' + testoVero(acc.PassoSottoIlSecondo) + fine;
    if (acc.SuonoPasso != iniziali.SuonoPasso)
        testo += QLatin1String(kSuonoPasso) + u'=' + testoVero(acc.SuonoPasso) + fine;
    // The reading settings are a nested record but have no section of their own in the file: their
    // keys stand on the same level as the others and must not clash with them.
    const ImpostazioniLettura &lettura = acc.Lettura;
    const ImpostazioniLettura letturaIniziale;
    if (lettura.StampatoMaiuscolo != letturaIniziale.StampatoMaiuscolo)
        testo += QLatin1String(kMaiuscolo) + u'=' + testoVero(lettura.StampatoMaiuscolo) + fine;
    if (lettura.Carattere != letturaIniziale.Carattere)
        testo += QLatin1String(kCarattere) + u'=' + QString::number(lettura.Carattere) + fine;
    if (lettura.DimensioneTesto != letturaIniziale.DimensioneTesto)
        testo +=
            QLatin1String(kDimensione) + u'=' + QString::number(lettura.DimensioneTesto) + fine;
    if (lettura.Spaziatura != letturaIniziale.Spaziatura)
        testo += QLatin1String(kSpaziatura) + u'=' + QString::number(lettura.Spaziatura) + fine;
    // The picture is tested for being empty instead of being compared with a default record;
    // without a picture there is no line.
    if (!acc.Immagine.vuota())
        testo += QLatin1String(kImmagine) + u'=' + acc.Immagine.testo() + fine;
    return Testo::codifica(testo).byte;
}

// Lines are applied from top to bottom, so a repeated key ends with its last readable value:
// "TempoSosta=10" and then "TempoSosta=20" gives 20, but a second line "TempoSosta=x" leaves 10.
ImpostazioniAccesso leggiImpostazioniAccesso(const QByteArray &byte)
{
    ImpostazioniAccesso acc;
    const QString testo = Testo::decodifica(byte);
    for (const QString &riga : Testo::righe(testo)) {
        // The first equals sign divides the line, so a value may contain others. Blank lines and
        // lines without the sign are passed over.
        const qsizetype uguale = riga.indexOf(u'=');
        if (uguale < 0)
            continue;
        const QString nome = riga.left(uguale).trimmed();
        const QString valore = riga.mid(uguale + 1).trimmed();
        if (chiave(nome, kLettura)) {
            leggiVero(valore, acc.LetturaAdAltaVoce);
        } else if (chiave(nome, kTattile)) {
            leggiVero(valore, acc.SchermoTattile);
        } else if (chiave(nome, kGruppi)) {
            leggiVero(valore, acc.ScansioneAGruppi);
        } else if (chiave(nome, kRipasso)) {
            leggiVero(valore, acc.RipassoFrasiSbagliate);
        } else if (chiave(nome, kImmagine)) {
            // No check here: what daTesto makes of the value replaces the picture, even one read
            // from an earlier line.
            acc.Immagine = ImmagineAlunno::daTesto(valore);
        } else if (chiave(nome, kAspettaVoce)) {
            leggiVero(valore, acc.ScansioneAspettaVoce);
        } else if (chiave(nome, kUscita)) {
            leggiVero(valore, acc.UscitaDalGruppo);
        } else if (chiave(nome, kGiri)) {
            leggiIntero(valore, acc.GiriScansione, 0, ImpostazioniAccesso::kMassimoGiri);
        } else if (chiave(nome, kTenendo)) {
            leggiVero(valore, acc.ScansioneTenendo);
        } else if (chiave(nome, kSpessore)) {
            leggiIntero(valore, acc.SpessoreEvidenziazione, 0,
                        ImpostazioniAccesso::kUltimoSpessore);
        } else if (chiave(nome, kTinta)) {
            leggiVero(valore, acc.TintaGruppo);
        } else if (chiave(nome, kSottoIlSecondo)) {
            leggiVero(valore, acc.PassoSottoIlSecondo);
        } else if (chiave(nome, kSuonoPasso)) {
            leggiVero(valore, acc.SuonoPasso);
        } else if (chiave(nome, kMaiuscolo)) {
            leggiVero(valore, acc.Lettura.StampatoMaiuscolo);
        } else if (chiave(nome, kCarattere)) {
            leggiIntero(valore, acc.Lettura.Carattere, 0, ImpostazioniLettura::kUltimoCarattere);
        } else if (chiave(nome, kDimensione)) {
            leggiIntero(valore, acc.Lettura.DimensioneTesto, 0,
                        ImpostazioniLettura::kUltimaDimensione);
        } else if (chiave(nome, kSpaziatura)) {
            leggiIntero(valore, acc.Lettura.Spaziatura, 0, ImpostazioniLettura::kUltimaSpaziatura);
        } else if (chiave(nome, kSosta)) {
            leggiVero(valore, acc.SelezioneConSosta);
        } else if (chiave(nome, kTempoSosta)) {
            // The lower end is not 0, so "TempoSosta=0" becomes 5, half a second. Dwell selection
            // is turned off by its own switch and not by the time.
            leggiIntero(valore, acc.TempoSosta, ImpostazioniAccesso::kMinimaSosta,
                        ImpostazioniAccesso::kMassimaSosta);
        } else if (chiave(nome, kAccettazione)) {
            leggiIntero(valore, acc.TempoAccettazione, 0,
                        ImpostazioniAccesso::kMassimoAccettazione);
        } else if (chiave(nome, kPausa)) {
            leggiIntero(valore, acc.PausaDopoScelta, 0, ImpostazioniAccesso::kMassimoPausa);
        } else if (chiave(nome, kAttesa)) {
            // The lower end is 1 because the value is handed on as a count of steps; "0" is read
            // as 1.
            leggiIntero(valore, acc.AttesaPrimaScelta, 1, ImpostazioniAccesso::kMassimaAttesa);
        } else {
            // A key that no branch above took is looked up in the two tables. When neither holds
            // it the loops do nothing, which is how an unknown line is skipped.
            for (const VoceScelta &v : kScelteOrdine)
                if (chiave(nome, v.chiave))
                    leggiVero(valore, acc.*v.campo);
            // A name that daNome cannot turn into a switch gives an empty optional, and the switch
            // keeps the value it had.
            for (const VoceSensore &v : kSensori)
                if (chiave(nome, v.chiave))
                    if (const std::optional<Sensore> letto = Sensore::daNome(valore))
                        acc.Sensori.*v.campo = *letto;
        }
    }
    // One switch cannot both move and select.
    if (acc.Sensori.avanza == acc.Sensori.scegli) {
        // The test waits until all lines are read, since two switches exchanging their defaults
        // are equal for a moment between one line and the next. Both go back together: resetting
        // one could make it equal to the other again. The automatic switch may match either and is
        // left alone.
        const SensoriScansione predefiniti;
        acc.Sensori.avanza = predefiniti.avanza;
        acc.Sensori.scegli = predefiniti.scegli;
    }
    return acc;
}

// The record is replaced in every case, so nothing of its earlier content survives a missing file.
void CaricaImpostazioniAccesso(ImpostazioniAccesso &acc, const QString &cartellaImpostazioni)
{
    // Folder and name are joined as they are: the folder must already end with its separator.
    const QString file = cartellaImpostazioni + QLatin1String(kFileAccesso);
    acc = ImpostazioniAccesso{};
    // A folder with this name counts as a missing file too.
    if (!QFileInfo(file).isFile())
        return;
    if (const std::optional<QByteArray> byte = Testo::leggiFile(file))
        acc = leggiImpostazioniAccesso(*byte);
}

// The caller learns of a failure from the result, and from `errore` if it passed one. Out-of-range
// values and equal "avanza" and "scegli" are saved as they are and put right only by the next
// reading.
bool SalvaImpostazioniAccesso(const ImpostazioniAccesso &acc, const QString &cartellaImpostazioni,
                              int *errore)
{
    const QString file = cartellaImpostazioni + QLatin1String(kFileAccesso);
    const QByteArray byte = testoImpostazioniAccesso(acc);
    return Testo::scriviFileCondiviso(file, byte, errore);
}
