#include "impostazioniaccesso.h"

#include "lists/scritturafile.h"
#include "lists/testo.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace {

const char *const kLettura = "LetturaAdAltaVoce";
const char *const kAccettazione = "TempoAccettazione";
const char *const kPausa = "PausaDopoScelta";
const char *const kAttesa = "AttesaPrimaScelta";

bool chiave(const QString &letta, const char *nome)
{
    return letta.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

void leggiIntero(const QString &valore, qint16 &campo, int minimo, int massimo)
{
    bool ok = false;
    const int v = valore.toInt(&ok);
    if (ok)
        campo = qint16(std::clamp(v, minimo, massimo));
}

} // namespace

bool ImpostazioniAccesso::operator==(const ImpostazioniAccesso &o) const
{
    return LetturaAdAltaVoce == o.LetturaAdAltaVoce && TempoAccettazione == o.TempoAccettazione &&
           PausaDopoScelta == o.PausaDopoScelta && AttesaPrimaScelta == o.AttesaPrimaScelta;
}

QByteArray testoImpostazioniAccesso(const ImpostazioniAccesso &acc)
{
    const QString fine = QLatin1String(Testo::fineRiga());
    const QString testo =
        QLatin1String(kLettura) + u'=' +
        (acc.LetturaAdAltaVoce ? QStringLiteral("True") : QStringLiteral("False")) + fine +
        QLatin1String(kAccettazione) + u'=' + QString::number(acc.TempoAccettazione) + fine +
        QLatin1String(kPausa) + u'=' + QString::number(acc.PausaDopoScelta) + fine +
        QLatin1String(kAttesa) + u'=' + QString::number(acc.AttesaPrimaScelta) + fine;
    return Testo::codifica(testo).byte;
}

ImpostazioniAccesso leggiImpostazioniAccesso(const QByteArray &byte)
{
    ImpostazioniAccesso acc;
    const QString testo = Testo::decodifica(byte);
    for (const QString &riga : Testo::righe(testo)) {
        const qsizetype uguale = riga.indexOf(u'=');
        if (uguale < 0)
            continue;
        const QString nome = riga.left(uguale).trimmed();
        const QString valore = riga.mid(uguale + 1).trimmed();
        if (chiave(nome, kLettura)) {
            if (valore.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                valore == QLatin1String("1"))
                acc.LetturaAdAltaVoce = true;
            else if (valore.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
                     valore == QLatin1String("0"))
                acc.LetturaAdAltaVoce = false;
        } else if (chiave(nome, kAccettazione)) {
            leggiIntero(valore, acc.TempoAccettazione, 0,
                        ImpostazioniAccesso::kMassimoAccettazione);
        } else if (chiave(nome, kPausa)) {
            leggiIntero(valore, acc.PausaDopoScelta, 0, ImpostazioniAccesso::kMassimoPausa);
        } else if (chiave(nome, kAttesa)) {
            leggiIntero(valore, acc.AttesaPrimaScelta, 1, ImpostazioniAccesso::kMassimaAttesa);
        }
    }
    return acc;
}

void CaricaImpostazioniAccesso(ImpostazioniAccesso &acc, const QString &cartellaImpostazioni)
{
    const QString file = cartellaImpostazioni + QLatin1String(kFileAccesso);
    acc = ImpostazioniAccesso{};
    if (!QFileInfo(file).isFile())
        return;
    if (const std::optional<QByteArray> byte = Testo::leggiFile(file))
        acc = leggiImpostazioniAccesso(*byte);
}

bool SalvaImpostazioniAccesso(const ImpostazioniAccesso &acc, const QString &cartellaImpostazioni,
                              int *errore)
{
    const QString file = cartellaImpostazioni + QLatin1String(kFileAccesso);
    const QByteArray byte = testoImpostazioniAccesso(acc);
    return Testo::scriviFileCondiviso(file, byte, errore);
}
