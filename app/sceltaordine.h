#pragma once
// Two choices of the input-mode screen for the word-order exercise and for reading aloud:
// "Togli l'ultima parola" on the word-order screen, in every mode, and the sentence read again
// after a wrong answer, in the modes that read aloud where this computer can speak. Each stands
// where its mode leaves room. A change goes into the record at once.

#include "core/modoinput.h"

#include <QObject>

class QCheckBox;
class QWidget;
struct ImpostazioniAccesso;

class SceltaOrdine : public QObject
{
    Q_OBJECT
  public:
    // `accesso` is the record the screen edits; `lettura`: this computer can read aloud.
    SceltaOrdine(ImpostazioniAccesso &accesso, bool lettura, QWidget *superficie);

    // Places and shows the choices for the screen's mode `modo`, as the record holds them.
    void mostra(ModoInput modo);
    QCheckBox *casellaTogli() const { return m_togli; }
    QCheckBox *casellaRileggi() const { return m_rileggi; }

  private:
    ImpostazioniAccesso &m_acc;
    bool m_lettura;
    QCheckBox *m_togli;
    QCheckBox *m_rileggi;
};
