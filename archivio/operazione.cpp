/*
 * Turns one queued write into bytes and back through QDataStream. The stream carries no field
 * names, so both directions must go through the fields in the same order. Writing always uses
 * layout 3, while reading also takes layouts 1 and 2.
 */
#include "operazione.h"

#include <QDataStream>
#include <QIODevice>

QByteArray Operazione::codifica() const
{
    QByteArray byte;
    QDataStream out(&byte, QIODevice::WriteOnly);
    // Pinned on both sides, so that bytes queued under one Qt release read the same under another.
    out.setVersion(QDataStream::Qt_6_4);
    out << quint8(3) << quint8(tipo) << visita.chiave << visita.alunno << visita.esercizio
        << visita.lista << qint32(visita.modo) << visita.inizio << visita.fine << turno.chiave
        << turno.frase << turno.giusto << turno.errati << turno.tempo << turno.quando
        << impostazioni << accesso << turno.testoRipasso << turno.scatola << turno.ultimoRipasso;
    return byte;
}

std::optional<Operazione> Operazione::decodifica(const QByteArray &byte)
{
    QDataStream in(byte);
    in.setVersion(QDataStream::Qt_6_4);
    quint8 versione = 0, tipo = 0;
    qint32 modo = 0;
    Operazione o;
    in >> versione >> tipo;
    // An empty array leaves versione at 0 and is refused here.
    if (versione < 1 || versione > 3 || tipo > quint8(Tipo::Impostazioni))
        return std::nullopt;
    in >> o.visita.chiave;
    // Written before the pupils had keys: the pupil's row number on the server the queue is
    // for.
    if (versione == 1)
        in >> o.rigaAlunno;
    else
        in >> o.visita.alunno;
    in >> o.visita.esercizio >> o.visita.lista >> modo >> o.visita.inizio >> o.visita.fine >>
        o.turno.chiave >> o.turno.frase >> o.turno.giusto >> o.turno.errati >> o.turno.tempo >>
        o.turno.quando >> o.impostazioni >> o.accesso;
    // Since "Ripasso": the turn's review box.
    if (versione >= 3)
        in >> o.turno.testoRipasso >> o.turno.scatola >> o.turno.ultimoRipasso;
    // One check covers every read above, since a failed status stays set: bytes cut short at any
    // field give nothing.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    o.tipo = Tipo(tipo);
    o.visita.modo = ModoInput(modo);
    return o;
}
