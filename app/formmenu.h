#pragma once
// The main menu: the eight exercises and "Esci" as nine entries, the sounds check box and the
// teacher's menu bar. Driven by the mouse, the arrow keys, or manual or automatic scanning.

#include "core/scansionegruppi.h"
#include "input/lettore.h"

#include <QMainWindow>
#include <array>

class EssResizer;
class Etichetta;
class Evidenziatore;
class QCheckBox;
class QLabel;
class Scansione;
class SostaPuntatore;
struct StatoApplicazione;

class FormMenu : public QMainWindow
{
    Q_OBJECT
  public:
    static constexpr int kVoci = 9;
    // The last entry, after the exercises'.
    static constexpr int kVoceEsci = kVoci - 1;

    // `lettore` reads the highlighted entry aloud when the settings ask for it (null: never).
    explicit FormMenu(StatoApplicazione &stato, Lettore *lettore = nullptr);

    // Entry 0..7 asks for its exercise, "Esci" for the end of the program.
    void AvviaEsercizi(qint16 indice);

    qint16 IndiceScansione() const { return m_indiceScansione; }
    // Group scanning (manual and automatic scanning, where the settings turn it on): the two
    // columns of entries are the groups. The column highlighted whole (-1: none, or an entry
    // within it) and the frame around it (null without group scanning).
    int colonnaEvidenziata() const;
    Evidenziatore *evidenziatoreColonna() const { return m_evidenziatoreColonna; }
    // ModoMouse: the entry under the pointer (-1: none).
    int evidenziata() const { return m_evidenziata; }

    // The entries 0..8 (objectNames Label1_0 to Label1_8) and the sounds check box (Check1).
    Etichetta *voce(int i) const { return m_voci.at(size_t(i)); }
    QCheckBox *casellaSuoni() const { return m_casellaSuoni; }
    Scansione *scansione() const { return m_scansione; }
    // Follows the highlight: its steps are heard through passo().
    EvidenziataAnnunciata *annuncio() { return &m_annuncio; }
    // Whose turn it is, once someone was chosen on "Chi lavora oggi?" (null before).
    QLabel *didascaliaChiLavora() const { return m_chiLavora; }
    // Dwell selection in mouse mode, where the settings turn it on; null otherwise.
    SostaPuntatore *sosta() const { return m_sosta; }

    // The pointer moving over an entry (0..8), the check box (kVoci) or the bare screen (-1).
    void puntatoreSu(int bersaglio);

  Q_SIGNALS:
    void richiestoEsercizio(int voce);
    void richiestaUscita();
    // The teacher's menu bar.
    void richiestaConfigurazione();
    void richiestoEditor();
    void richiestiAlunni();
    // "Chi lavora oggi?", in the bar once someone was chosen there.
    void richiestaSceltaAlunno();
    void richiestaDocumentazione();
    void richiestaInfo();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void costruisciMenu();
    void impostaPuntatori();
    void successivo();
    void precedente();
    void seleziona();
    void aggiornaColori();

    StatoApplicazione &m_stato;
    QWidget *m_superficie;
    std::array<Etichetta *, kVoci> m_voci{};
    QCheckBox *m_casellaSuoni = nullptr;
    QLabel *m_chiLavora = nullptr;
    Scansione *m_scansione = nullptr;
    SostaPuntatore *m_sosta = nullptr;
    EssResizer *m_resizer = nullptr;
    qint16 m_indiceScansione = 0;
    ScansioneGruppi m_gruppi;
    Evidenziatore *m_evidenziatoreColonna = nullptr;
    int m_evidenziata = -1;
    // ModoMouse: the pointer stands on the check box.
    bool m_casellaEvidenziata = false;
    EvidenziataAnnunciata m_annuncio;
};
