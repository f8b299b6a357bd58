#pragma once
// How the pupil's texts are drawn on the exercise screens: in capitals, in a reading font, larger,
// with more space between letters and words. Every default draws them as the program always has.
// The texts themselves (lists, results, report, what a screen reader hears and the voice reads)
// keep their own case: only what the pupil sees changes.

#include <QString>

struct ImpostazioniLettura {
    enum Carattere : qint16 {
        CarattereProgramma = 0,
        CarattereAndika = 1,
        CarattereOpenDyslexic = 2
    };
    enum Dimensione : qint16 {
        DimensioneNormale = 0,
        DimensionePiuGrande = 1,
        DimensioneMassima = 2
    };
    enum Spazio : qint16 { SpaziaturaNormale = 0, SpaziaturaAmpia = 1 };

    // "Stampato maiuscolo": every letter a capital, accents kept ("È", "PERCHÉ").
    bool StampatoMaiuscolo = false;
    qint16 Carattere = CarattereProgramma;
    qint16 DimensioneTesto = DimensioneNormale;
    qint16 Spaziatura = SpaziaturaNormale;

    static constexpr qint16 kUltimoCarattere = CarattereOpenDyslexic;
    static constexpr qint16 kUltimaDimensione = DimensioneMassima;
    static constexpr qint16 kUltimaSpaziatura = SpaziaturaAmpia;

    // Whether the texts are drawn as the program draws them without these settings.
    bool predefinite() const { return *this == ImpostazioniLettura{}; }
    // What the pupil sees of `testo`.
    QString mostrato(const QString &testo) const;
    // How much larger than designed the texts are wanted (1: as designed); a text that would not
    // fit its place then is drawn smaller, down to its designed size or below where the font is
    // wider than the designed one.
    double ingrandimento() const;

    bool operator==(const ImpostazioniLettura &o) const
    {
        return StampatoMaiuscolo == o.StampatoMaiuscolo && Carattere == o.Carattere &&
               DimensioneTesto == o.DimensioneTesto && Spaziatura == o.Spaziatura;
    }
    bool operator!=(const ImpostazioniLettura &o) const { return !(*this == o); }
};
