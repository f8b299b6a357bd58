#pragma once
// The frame around every exercise: the score in the status bar, the report with its full-screen
// view and printing, "avanti", the menu bar ("Azzera conteggio", the change of list, "Esercizi
// completati", "Esci") and the way back to the main menu. A screen configures it.

#include "scoring/cambialista.h"
#include "registroreport.h"

#include <QColor>
#include <QObject>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QTextEdit;
class Scansione;
struct ContestoEsercizio;

struct ConfigCornice {
    QString titoloReport;
    // A scanning screen: "avanti" is lit rather than enabled, "Esci" asks nothing, and Timer1
    // stands still while the report or the list dialog is open.
    Scansione *scansione = nullptr;
    bool schermoScansione = false;
    // The word-order screen asks before leaving in every mode and leaves the counters alone.
    bool chiediUscita = true;
    bool azzeraAllUscita = true;
    // Counters of the score; the shared pair unless the screen keeps its own.
    qint16 *esatti = nullptr;
    qint16 *errati = nullptr;
    QColor avantiSpento = QColor(0xEF, 0xEF, 0xEF);
    // The change of list; no entry when `caricaLista` is empty.
    ComandoCambiaLista cambiaLista;
};

class CorniceEsercizio : public QObject
{
    Q_OBJECT
  public:
    // `superficie` is the screen's central widget, where "avanti" stands.
    CorniceEsercizio(QMainWindow *schermo, QWidget *superficie, ContestoEsercizio &contesto,
                     ConfigCornice config);

    // Loading a screen: score to 0, the report to its title line.
    void avvia();

    // "Azzera conteggio".
    void Azzera();
    void contaGiusto();
    void contaErrato();
    void aggiungiRiga(const QString &riga);
    void suonoGiusto();
    void suonoSbagliato();
    // A right or wrong answer: count, sound and, when given, the report line.
    void esito(bool giusto, const QString &riga);

    // Mouse screens enable "avanti"; scanning screens light it.
    void completaTurno();
    // "avanti" back to disabled and unlit.
    void riprendiTurno();
    bool avantiAcceso() const { return m_avantiAcceso; }
    bool avantiAbilitato() const;

    void mostraReport();
    void chiudiReport();
    bool reportVisibile() const;
    void esci();
    void cambiaLista();

    // An entry of the exercise's own, placed before "Esercizi completati".
    QAction *aggiungiVoce(const QString &testo);

    const RegistroReport &report() const { return m_report; }
    QLabel *pannello(int i) const { return i == 0 ? m_pannello1 : m_pannello2; }
    QPushButton *avanti() const { return m_avanti; }
    QFrame *Frame1() const { return m_frame1; }
    QTextEdit *RichTextBox1() const { return m_richTextBox1; }
    QPushButton *bottoneStampa() const { return m_stampa; }
    QPushButton *bottoneChiudi() const { return m_chiudi; }
    QAction *voceAzzera() const { return m_azzera; }
    QAction *voceCambia() const { return m_cambia; }
    QAction *voceCompletati() const { return m_completati; }
    QAction *voceEsci() const { return m_esci; }

  Q_SIGNALS:
    // "avanti" clicked on a mouse screen: the screen starts its next turn.
    void avantiPremuto();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void aggiornaPannelli();
    void disegnaAvanti();
    void fermaTimer();
    void avviaTimer();

    QMainWindow *m_schermo;
    ContestoEsercizio &m_contesto;
    ConfigCornice m_config;
    RegistroReport m_report;
    bool m_avantiAcceso = false;

    QLabel *m_pannello1 = nullptr;
    QLabel *m_pannello2 = nullptr;
    QPushButton *m_avanti = nullptr;
    QFrame *m_frame1 = nullptr;
    QTextEdit *m_richTextBox1 = nullptr;
    QPushButton *m_stampa = nullptr;
    QPushButton *m_chiudi = nullptr;
    QAction *m_azzera = nullptr;
    QAction *m_cambia = nullptr;
    QAction *m_completati = nullptr;
    QAction *m_esci = nullptr;
};
