#pragma once
// What a school's server knows of the other PCs: those that had results waiting for it.

#include <QString>
#include <QtGlobal>

// A PC that had results waiting for the server when it last reached it.
struct PostazioneInAttesa {
    QString nome;
    int inAttesa = 0;
    qint64 aggiornato = 0; // ms since the epoch
};
