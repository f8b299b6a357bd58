#include "avvio.h"

#include "core/cartellaimpostazioni.h"
#include "core/statoapplicazione.h"
#include "navigatore.h"

#include <QMessageBox>

Sessione::Sessione(const OpzioniAvvio &opzioni) : blocco(opzioni.fileBlocco) {}
Sessione::~Sessione() = default;

QString testoSecondaCopia()
{
    return QStringLiteral("E' già stata avviata una copia di questo programma!");
}

std::unique_ptr<Sessione> AvvioProgramma(const OpzioniAvvio &richieste)
{
    OpzioniAvvio opzioni = richieste;
    if (!opzioni.cartellaImpostazioni.endsWith(u'/'))
        opzioni.cartellaImpostazioni += u'/';
    auto sessione = std::make_unique<Sessione>(opzioni);
    // A lock left by a crashed run names a process that no longer exists and is taken over.
    sessione->blocco.setStaleLockTime(0);
    if (!sessione->blocco.tryLock(0)) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"), testoSecondaCopia(),
                              QMessageBox::Ok);
        return nullptr;
    }

    if (!FileEsiste(opzioni.cartellaImpostazioni + QLatin1String(kFileLeggimi)))
        CreaCartellaImpostazioni(opzioni.cartellaImpostazioni); // start-up goes on regardless

    sessione->stato = std::make_unique<StatoApplicazione>(opzioni.cartellaProgramma,
                                                          opzioni.cartellaImpostazioni);
    StatoApplicazione &stato = *sessione->stato;
    CaricaImpostazioni(stato.impostazioni, stato.cartellaImpostazioni, stato.cartellaProgramma);
    stato.casuale.seminaDalOrologio();

    sessione->navigatore = std::make_unique<Navigatore>(stato);
    if (opzioni.mostraPrimoSchermo)
        sessione->navigatore->mostraAvvio();
    return sessione;
}
