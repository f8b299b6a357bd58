#pragma once
// "Chi lavora oggi?": after "Avvio", when the teacher has made pupils, each pupil as a large
// choice and "Ospite" after them. The pupil may choose themselves: the screen is driven in the
// guest's input mode (the settings of the files), by the mouse, the arrow keys, or manual or
// automatic scanning, with the guest's switches, switch filtering, dwell selection and read
// aloud. A pupil's picture stands large above their name, and is read with it. With pupils of
// several classes the classes are chosen first; a long step goes in pages with "Avanti" and
// "Indietro" among its choices; with group scanning on, the rows of a page are its groups.

#include "archivio/alunno.h"
#include "core/paginechilavora.h"
#include "core/scansionegruppi.h"
#include "input/lettore.h"

#include <QList>
#include <QUuid>
#include <QWidget>

class EssResizer;
class Evidenziatore;
class Etichetta;
class QLabel;
class Scansione;
class SostaPuntatore;
struct StatoApplicazione;

class FormChiLavora : public QWidget
{
    Q_OBJECT
  public:
    // `alunni` in the order they are shown; `lettore` reads the highlighted choice aloud when
    // the guest's settings ask for it (null: never).
    FormChiLavora(StatoApplicazione &stato, const QList<Alunno> &alunni,
                  Lettore *lettore = nullptr);

    // The choices of the page shown: with one page, the pupils' choices, then the guest's.
    int voci() const { return int(m_voci.size()); }
    Etichetta *voce(int i) const { return m_voci.at(i); }
    // The guest's choice on this page (-1: not on it).
    int voceOspite() const;
    const PagineChiLavora &pagine() const { return m_pagine; }
    const ScansioneGruppi &gruppi() const { return m_gruppi; }
    // The choice of the keyboard modes, and the one under the pointer in mouse mode (-1: none).
    int IndiceScansione() const { return m_indiceScansione; }
    int evidenziata() const { return m_evidenziata; }
    Scansione *scansione() const { return m_scansione; }
    // Follows the highlight: its steps are heard through passo().
    EvidenziataAnnunciata *annuncio() { return &m_annuncio; }
    // Dwell selection in the guest's mouse mode (null: off).
    SostaPuntatore *sosta() const { return m_sosta; }
    // The teacher's notice of a school's server this PC does not use; null when none.
    QLabel *avvisoScuola() const { return m_avviso; }

    void scegli(int i);
    // The pointer moving over choice i, or over the bare screen (-1).
    void puntatoreSu(int i);

  Q_SIGNALS:
    // The main menu for whoever was chosen: the pupil's key, null for the guest.
    void richiestoMenuPer(const QUuid &alunno);

  protected:
    void mouseMoveEvent(QMouseEvent *e) override;

  private:
    void costruisciPagina();
    void disponi();
    void seleziona();
    void successivo();
    void precedente();
    void sopraSotto(bool giu);
    void aggiornaColori();

    StatoApplicazione &m_stato;
    QList<Alunno> m_elenco;
    PagineChiLavora m_pagine;
    ScansioneGruppi m_gruppi;
    bool m_aGruppi = false;         // group scanning asked for
    QList<QUuid> m_alunni;          // the key of each choice's pupil; null for the others
    QList<Etichetta *> m_perAlunno; // each pupil's choice, in the order of the pupils
    QList<Etichetta *> m_perClasse;
    Etichetta *m_ospite = nullptr;
    Etichetta *m_avanti = nullptr;
    Etichetta *m_indietro = nullptr;
    EssResizer *m_resizer = nullptr;
    Evidenziatore *m_evidenziatoreRiga = nullptr; // with group scanning
    QList<Etichetta *> m_voci;
    Scansione *m_scansione = nullptr;
    SostaPuntatore *m_sosta = nullptr;
    int m_indiceScansione = 0;
    int m_evidenziata = -1;
    bool m_conImmagini = false; // some pupil has a picture
    EvidenziataAnnunciata m_annuncio;
    QLabel *m_avviso = nullptr;
};
