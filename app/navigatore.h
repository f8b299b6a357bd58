#pragma once
// Opens the screens: each screen that opens another asks the navigator, which shows the new one
// and closes the old; every way back leads to a main menu built afresh. The navigator is the one
// place that knows the screens; they know it only as Navigazione.

#include "platform/navigazione.h"

#include <QObject>
#include <QPointer>
#include <memory>

struct ContestoEsercizio;
struct StatoApplicazione;
class Lettore;
class RiproduttoreSuoni;
class Suoni;
class QWidget;

class Navigatore : public QObject, public Navigazione
{
    Q_OBJECT
  public:
    // `riproduttore` plays the sounds, by default through Qt Multimedia; `lettore` reads the
    // highlighted choices aloud, by default through the system's speech engine.
    explicit Navigatore(StatoApplicazione &stato, RiproduttoreSuoni *riproduttore = nullptr,
                        Lettore *lettore = nullptr);
    ~Navigatore() override;

    QWidget *mostraAvvio();
    QWidget *mostraMenu(QWidget *da) override;
    QWidget *mostraConfigura(QWidget *da) override;
    QWidget *mostraInfo(QWidget *da) override;
    QWidget *mostraEditor(QWidget *da) override;
    QWidget *mostraEditorEspansioni(QWidget *da) override;
    void mostraInformazioni(QWidget *da) override;
    void apriDocumentazione(QWidget *da) override;
    QWidget *AvviaEsercizi(qint16 indice, QWidget *menu) override;
    void tornaAlMenu(QWidget *da) override;

    // The screen shown last (tests follow the program through it).
    QWidget *schermoCorrente() const { return m_corrente; }
    Lettore &lettore() const { return *m_lettore; }

  Q_SIGNALS:
    void programmaFinito();

  private:
    QWidget *mostra(QWidget *nuovo, QWidget *da);
    void esci();

    StatoApplicazione &m_stato;
    std::unique_ptr<RiproduttoreSuoni> m_riproduttorePredefinito;
    std::unique_ptr<Suoni> m_suoni;
    std::unique_ptr<Lettore> m_lettorePredefinito;
    Lettore *m_lettore = nullptr;
    std::unique_ptr<ContestoEsercizio> m_contesto;
    QPointer<QWidget> m_corrente;
};
