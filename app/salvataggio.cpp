/*
 * Each function saves and answers true, or shows one error box over `parent` and answers false.
 * salvaImpostazioniInUsoConAvviso picks the route from the state: the two guest files, or the
 * archive record of the pupil at work. The settings come in const, so after a failure the ones in
 * memory stay as chosen.
 */
#include "salvataggio.h"

#include "archivio/archivio.h"
#include "core/statoapplicazione.h"
#include "lists/scritturafile.h"
#include "platform/messaggi.h"

#include <QDir>
#include <QStringList>

bool salvaImpostazioniConAvviso(QWidget *parent, const StatoApplicazione &stato)
{
    // Both files are written whatever becomes of the other; one message names what failed.
    QStringList falliti;
    int errore = 0;
    if (!SalvaImpostazioni(stato.impostazioniOspite(), stato.cartellaImpostazioni, &errore))
        falliti << stato.percorsoImpostazioni();
    int erroreAccesso = 0;
    if (!SalvaImpostazioniAccesso(stato.accessoOspite(), stato.cartellaImpostazioni,
                                  &erroreAccesso))
        falliti << stato.percorsoAccesso();
    if (falliti.isEmpty())
        return true;
    // With both files failed, the message lists both paths but gives one reason, the first file's:
    // codes 5 and 13 give the reason for 5. The second code counts only while the first is still
    // 0.
    const QString motivo = Testo::motivoErrore(errore ? errore : erroreAccesso);
    Messaggi::errore(parent, QStringLiteral("Non è stato possibile salvare le impostazioni nel "
                                            "file %1.%2\r\nLe scelte fatte valgono fino alla "
                                            "chiusura del programma.")
                                 .arg(falliti.join(QStringLiteral(" e nel file ")),
                                      motivo.isEmpty() ? QString() : u' ' + motivo));
    return false;
}

bool salvaImpostazioniAlunnoConAvviso(QWidget *parent, Archivio &archivio, const QUuid &alunno,
                                      const QString &nome, const Impostazioni &impostazioni,
                                      const ImpostazioniAccesso &accesso)
{
    // Settings that did not change are not written again: a store that cannot be written then
    // has nothing to report.
    if (const std::optional<QList<Alunno>> alunni = archivio.alunni()) {
        // Key, settings and access must all be equal to skip the write. A pupil not in the list,
        // or a list that could not be had, goes on to the save below, whose failure is then
        // reported.
        for (const Alunno &a : *alunni)
            if (a.chiave == alunno && a.impostazioni == impostazioni && a.accesso == accesso)
                return true;
    }
    if (archivio.salvaImpostazioniAlunno(alunno, impostazioni, accesso))
        return true;
    const QString motivo = archivio.ultimoMotivo();
    Messaggi::errore(
        parent, QStringLiteral("Non è stato possibile salvare le impostazioni di "
                               "%1 %2.%3")
                    .arg(nome, archivio.nelLuogo(), motivo.isEmpty() ? QString() : u' ' + motivo));
    return false;
}

bool salvaImpostazioniInUsoConAvviso(QWidget *parent, Archivio &archivio,
                                     const StatoApplicazione &stato)
{
    if (!stato.alunnoAlLavoro())
        return salvaImpostazioniConAvviso(parent, stato);
    // While a pupil is at work these two fields hold the pupil's settings, so they must not reach
    // the guest's files; the other route takes its values from impostazioniOspite() and
    // accessoOspite().
    return salvaImpostazioniAlunnoConAvviso(parent, archivio, stato.alunno, stato.chiLavora,
                                            stato.impostazioni, stato.accesso);
}
