#pragma once
// How Italian text is cut into the words a spelling check looks at: letters with their accents,
// the apostrophe of an elision kept inside the word ("l'albero", "dell'acqua", "po'"), the
// typographic apostrophe taken as the plain one, numbers written as Italian writes them
// ("1.000", "12,5", "3°", "10%", "8.30", "'80") told apart from the words. Qt Core only.

#include <QList>
#include <QString>

namespace ParoleItaliane {

struct Parola {
    int inizio = 0;
    int lunghezza = 0;
    bool numero = false; // holds a digit: a number, never looked up in the dictionary
};

// The words and numbers of `testo`, in order, with their place in it.
QList<Parola> dividi(const QString &testo);

// The word as the dictionary takes it: the typographic apostrophe made plain.
QString normale(const QString &parola);

// A token holding digits that Italian writes so: "12", "1.000", "12,5", "3°", "2ª", "10%",
// "8.30", "8:30", "25/12/2024", "'80", "nell'8" (an elision before a number).
bool numeroValido(const QString &numero);

// The elided words that come before an apostrophe: "l'", "dell'", "un'", "quest'"...; in small
// letters, with the plain apostrophe.
bool elisione(const QString &prefisso);

// Whether the first letter of the word is a capital.
bool maiuscola(const QString &parola);

} // namespace ParoleItaliane
