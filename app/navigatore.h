#pragma once
// Opens the screens: each screen that opens another shows it and closes itself; every way back
// leads to a main menu built afresh.

#include "platform/schermo.h"

#include <QObject>
#include <QPointer>
#include <memory>

struct ContestoEsercizio;
struct StatoApplicazione;
class RiproduttoreSuoni;
class Suoni;
class QWidget;

class Navigatore : public QObject, public Navigazione
{
    Q_OBJECT
  public:
    // `riproduttore` plays the sounds; by default through Qt Multimedia.
    explicit Navigatore(StatoApplicazione &stato, RiproduttoreSuoni *riproduttore = nullptr);
    ~Navigatore() override;

    QWidget *mostraAvvio();
    QWidget *mostraMenu(QWidget *da);
    QWidget *mostraConfigura(QWidget *da);
    QWidget *mostraInfo(QWidget *da);
    QWidget *mostraEditor(QWidget *da);
    void apriDocumentazione(QWidget *da);
    // Entry 0..7 opens its exercise for the input mode; entry 8 writes the settings and ends.
    QWidget *AvviaEsercizi(qint16 indice, QWidget *menu);
    void tornaAlMenu(QWidget *da) override;

    // The screen shown last (tests follow the program through it).
    QWidget *schermoCorrente() const { return m_corrente; }

  Q_SIGNALS:
    void programmaFinito();

  private:
    QWidget *mostra(QWidget *nuovo, QWidget *da);
    void esci();

    StatoApplicazione &m_stato;
    std::unique_ptr<RiproduttoreSuoni> m_riproduttorePredefinito;
    std::unique_ptr<Suoni> m_suoni;
    std::unique_ptr<ContestoEsercizio> m_contesto;
    QPointer<QWidget> m_corrente;
};
