#pragma once
// "Controlla la lista": what a careful colleague would point out in a list, sentence by
// sentence, each with a short reason; nothing in the list is changed. The words the
// dictionaries do not know, a word-order sentence whose words put back together are not the
// sentence, fields that do not make up their sentence or repeat one another, the same sentence
// twice, the shape of a sentence (its capital, its last mark, its blanks), a question that is not
// one of the thirteen, and what a save would refuse. Qt Core only.

#include "lists/tipilista.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class Ortografia;

struct Rilievo {
    enum class Tipo {
        Ortografia, // a word the dictionaries do not know
        Parole,     // word order: the words put back together are not the sentence
        Campi,      // the fields do not make up the sentence, or one repeats another
        Doppione,   // the same sentence as an earlier one
        Forma,      // capital, last mark, blanks
        Domanda,    // not one of the thirteen questions
        Limite,     // what the list or a save cannot hold
    };
    int frase = 0;  // as the position label counts, from 1; 0: the list as a whole
    int campo = -1; // the box it is in; -1: the sentence as a whole
    int inizio = 0; // where in the box's text
    int lunghezza = 0;
    Tipo tipo = Tipo::Forma;
    QString motivo;
    QString parola; // a word the dictionaries do not know, whose suggestions the teacher may ask
};

class ControlloLista
{
  public:
    // Without `ortografia` (or without its dictionary) the words are not looked up.
    ControlloLista(TipoLista tipo, const Ortografia *ortografia);

    // Words the teacher chose to ignore in this list.
    void impostaIgnorate(const QSet<QString> &ignorate) { m_ignorate = ignorate; }
    // The sentences the file held when it was opened, when more than the list can hold.
    void impostaFrasiNelFile(int frasi) { m_frasiNelFile = frasi; }

    // Rows 1..n of the list, each with the kind's fields.
    QList<Rilievo> controlla(const QList<QStringList> &righe) const;

    // The sentence the fields make, as the exercise shows it: the non-empty fields in reading
    // order, one blank between them (the expansion list's question apart).
    static QString frase(TipoLista tipo, const QStringList &campi);
    // What a finding says in the list of findings: "Frase 3: ..." or the list's note.
    static QString descrizione(const Rilievo &r);

  private:
    void controllaFrase(int numero, const QStringList &campi, QList<Rilievo> &esito) const;
    void ortografia(int numero, const QStringList &campi, QList<Rilievo> &esito) const;
    void forma(int numero, const QStringList &campi, QList<Rilievo> &esito) const;
    void campiFrase(int numero, const QStringList &campi, QList<Rilievo> &esito) const;
    int campiFrase() const;
    // A word cut between two boxes ("Il ga" "tto dorme"): where its two halves stand.
    struct Divisa {
        int primo, inizioPrimo;
        int secondo, inizioSecondo, lunghezzaSecondo;
        QString parola;
    };
    QList<Divisa> paroleDivise(const QStringList &campi) const;
    QString nomeCampo(int campo) const;

    TipoLista m_tipo;
    const Ortografia *m_ortografia;
    QSet<QString> m_ignorate;
    int m_frasiNelFile = 0;
};
