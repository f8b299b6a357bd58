#pragma once
// The teacher gives a pupil a picture: one of the pictures shipped with the program, each shown
// with its name, an image from a file ("Da un file…"), or none ("Nessuna immagine").

#include "core/immaginealunno.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QToolButton;

class SceltaImmagine : public QDialog
{
    Q_OBJECT
  public:
    // `attuale` is the pupil's picture now, shown pressed.
    SceltaImmagine(const QString &alunno, const ImmagineAlunno &attuale, QWidget *parent);

    // The picture chosen once the dialog is accepted.
    const ImmagineAlunno &scelta() const { return m_scelta; }

    int figure() const { return int(m_figure.size()); }
    QToolButton *figura(int i) const { return m_figure.at(i); }
    QPushButton *pulsanteFile() const { return m_file; }
    QPushButton *pulsanteNessuna() const { return m_nessuna; }
    // Says why an image file could not be used.
    QLabel *nota() const { return m_nota; }

    // "Da un file…" with the file at `percorso` chosen: the image read and accepted, or the
    // reason it cannot be used on the note line.
    bool usaFile(const QString &percorso);

  private:
    void scegliFile();

    ImmagineAlunno m_scelta;
    QList<QToolButton *> m_figure;
    QPushButton *m_file;
    QPushButton *m_nessuna;
    QLabel *m_nota;
};
