#pragma once
// A pupil's picture, by which a child who cannot read their name yet finds themself on "Chi
// lavora oggi?": one of the pictures shipped with the program, by its key, or an image the
// teacher chose, kept scaled as PNG bytes (never as the path of the file, which another PC would
// not have). It travels with the pupil's other settings, into the store and to the school's
// server.

#include <QByteArray>
#include <QString>
#include <vector>

struct ImmagineAlunno {
    QString figura; // the key of a shipped picture ("gatto"), or empty
    QByteArray png; // an image of the teacher's, at most kLatoMassimo pixels a side, or empty

    // An image of the teacher's is kept at most this many pixels wide and high.
    static constexpr int kLatoMassimo = 160;
    // Larger PNG bytes are refused when read back: a picture never needs them.
    static constexpr int kMassimiByte = 256 * 1024;

    bool vuota() const { return figura.isEmpty() && png.isEmpty(); }
    // As the settings keep it: the key, or "png:" and the bytes in base64; empty for none.
    QString testo() const;
    // The picture that `testo` keeps; none for an unknown key or bytes that are not a PNG.
    static ImmagineAlunno daTesto(const QString &testo);
    // What reading aloud says of it: the shipped picture's Italian name; nothing for an image of
    // the teacher's, which has none.
    QString nome() const;

    bool operator==(const ImmagineAlunno &o) const { return figura == o.figura && png == o.png; }
    bool operator!=(const ImmagineAlunno &o) const { return !(*this == o); }
};

// A picture shipped with the program: its key (its file is ":/figure/<chiave>.svg") and its
// Italian name.
struct Figura {
    const char *chiave;
    const char *nome;
};
// In the order the teacher sees them.
const std::vector<Figura> &figureAlunni();
const Figura *figuraDi(const QString &chiave);
