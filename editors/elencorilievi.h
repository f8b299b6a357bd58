#pragma once
// What "Controlla la lista" found, one line per finding with its sentence number and reason;
// "Vai alla frase" closes it and the editor shows that sentence with the finding selected.

#include "editors/controllolista.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class ElencoRilievi : public QDialog
{
    Q_OBJECT
  public:
    // `ortografiaControllata` false: the words were not looked up, and the dialog says so.
    ElencoRilievi(QList<Rilievo> rilievi, bool ortografiaControllata, QWidget *parent);

    // The finding chosen with "Vai alla frase"; -1 when the dialog was closed.
    int scelto() const { return m_scelto; }
    const QList<Rilievo> &rilievi() const { return m_rilievi; }

    QListWidget *elenco() const { return m_elenco; }
    QLabel *riepilogo() const { return m_riepilogo; }
    QPushButton *pulsanteVai() const { return m_vai; }
    QPushButton *pulsanteChiudi() const { return m_chiudi; }

    static QString testoRiepilogo(int quanti);
    static QString testoSenzaOrtografia();

  private:
    void vai();

    QList<Rilievo> m_rilievi;
    QLabel *m_riepilogo;
    QListWidget *m_elenco;
    QPushButton *m_vai;
    QPushButton *m_chiudi;
    int m_scelto = -1;
};
