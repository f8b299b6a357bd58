#pragma once
// The pupil's texts on a screen, drawn as the reading settings ask: in capitals, in a reading
// font, larger, more widely spaced. What the pupil sees changes; the text a screen reader
// reports (and the voice reads) stays as written, and with the settings at their defaults
// nothing is touched at all.

#include "core/impostazionilettura.h"

#include <QFont>
#include <QStringList>

class QAbstractButton;
class QLabel;
class QListWidget;
class QWidget;

class TestiAlunno
{
  public:
    explicit TestiAlunno(const ImpostazioniLettura &lettura = {});

    const ImpostazioniLettura &lettura() const { return m_lettura; }
    QString mostrato(const QString &testo) const { return m_lettura.mostrato(testo); }

    // The family of a reading font as the system knows it; empty for the program's own.
    static QString famiglia(qint16 carattere);
    // Whether the reading font `carattere` is installed (the program's own always is).
    static bool disponibile(qint16 carattere);

    // `progetto` in the reading font (the program's own when the chosen one is missing) and
    // spacing, at `ingrandimento` times its size.
    QFont carattere(const QFont &progetto, double ingrandimento) const;
    // The largest enlargement, from the one wanted down, at which `testo` (as shown) still fits
    // `w`'s design size in `w`'s reading font; below 1 only where the reading font is wider than
    // the designed one.
    double ingrandimentoCheEntra(QWidget *w, const QString &testo) const;

    // Gives every control of `superficie` (its direct children, and the labels inside them) the
    // reading font, at the size that fits it. Call with the controls at their design places and
    // texts, before the resizer records them.
    void preparaCaratteri(QWidget *superficie) const;

    // The accessible name a control showing `testo` needs so that a screen reader reads `testo`
    // as written: empty (the control's own text) unless the text is drawn otherwise.
    QString nomeAccessibile(const QString &testo) const
    {
        return m_lettura.StampatoMaiuscolo ? testo : QString();
    }

    // Writes `testo` as the pupil sees it; a screen reader reads `testo` itself.
    void scrivi(QLabel *l, const QString &testo) const;
    void scrivi(QAbstractButton *b, const QString &testo) const;
    // The rows of a list, when they differ from those shown.
    void scrivi(QListWidget *elenco, const QStringList &righe) const;
    // Whether `elenco` shows `righe` (as the pupil sees them).
    bool mostra(const QListWidget *elenco, const QStringList &righe) const;

  private:
    // How many times wider or taller than `progetto` the text is in the reading font and case,
    // at the same size (at least 1).
    double compensazione(const QFont &progetto, const QWidget *w) const;

    ImpostazioniLettura m_lettura;
};
