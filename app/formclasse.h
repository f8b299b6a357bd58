#pragma once
// "La classe": the class at a glance, for the teacher. A class (or "Tutte le classi") and a
// period as on "Andamento"; a table with a row per pupil and a column per exercise the class
// worked on, and the total: the sentences done, the share right at the first try and, small, its
// trend against the period before, each cell tinted by that share. A click on a heading sorts
// the rows by that column, or the columns by that pupil; a click or Enter on a cell opens the
// pupil's "Andamento" on that exercise; a double click on an exercise's heading, or "Frasi
// sbagliate", the sentences the class most often got wrong in it. From the keyboard, on the
// current cell: Ctrl+O sorts the pupils by its column, Ctrl+Shift+O the exercises by its pupil,
// and the menu key (or Shift+F10) offers these, the sort by name and the sentences wrong; a
// screen reader hears how the table is sorted. "Stampa" prints "Andamento della
// classe", "Esporta CSV" saves the table. A dialog over the pupils' screen: mouse and keyboard.

#include "app/formandamento.h"
#include "archivio/alunno.h"
#include "archivio/postazione.h"
#include "archivio/tabellaclasse.h"

#include <QDialog>
#include <QPointer>

class Archivio;
class RispostaArchivio;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

class FormClasse : public QDialog
{
    Q_OBJECT
  public:
    // Opens on `classe` ("": every class) and the last month.
    FormClasse(Archivio &archivio, const QList<Alunno> &alunni, QWidget *parent,
               AmbienteAndamento ambiente = {}, const QString &classe = QString());

    // The class shown ("": every class).
    void scegliClasse(const QString &classe);
    QString classe() const;
    void scegliPeriodo(FormAndamento::SceltaPeriodo scelta);
    void scegliDate(QDate dal, QDate al);
    Periodo periodo() const;
    QString descrizionePeriodo() const;
    const TabellaClasse &tabella() const { return m_tabella; }

    // Sorts the rows by a column (-1: the names), or the columns by a row, as a click on its
    // heading does: the same heading again turns the order round.
    void ordinaPerColonna(int colonna);
    void ordinaPerRiga(int riga);
    // The pupil's "Andamento" on the column's exercise (the total: every exercise), as a click
    // on their cell opens it; null for no pupil.
    FormAndamento *apriAndamento(int riga, int colonna);
    // The sentences the class most often got wrong in the exercise of that column.
    QDialog *apriFrasiSbagliate(int colonna);
    bool stampa();
    bool esporta();

    QComboBox *sceltaClasse() const { return m_classe; }
    QComboBox *sceltaPeriodo() const { return m_scelta; }
    QTableWidget *griglia() const { return m_griglia; }
    QLabel *nota() const { return m_nota; }
    QPushButton *pulsanteFrasi() const { return m_frasi; }
    QPushButton *pulsanteStampa() const { return m_stampa; }
    QPushButton *pulsanteEsporta() const { return m_esporta; }
    // What the current cell offers, from the keyboard and in its menu.
    QMenu *menuCella() const { return m_menu; }
    // How the rows or the columns are sorted, in words ("" in the pupils' names' order).
    QString descrizioneOrdine() const;
    // With a school's server: the turns are being read by the store's thread.
    bool inLettura() const { return !m_lettura.isNull(); }

    static QString nomeCsv(const QString &classe, QDate oggi);

  private:
    void sceltaCambiata();
    void dateCambiate();
    // Asks the turns of the period; the table is drawn when they come.
    void aggiorna();
    struct Letto;
    void mostraLetto(const Letto &letto);
    void disegna();
    QString notaInAttesa();
    // The actions' texts and the screen reader's description for the current cell.
    void cellaCambiata();
    QString verso() const;
    // The column whose sentences "Frasi sbagliate" shows: the current cell's exercise, or the
    // first one for none or the total.
    int colonnaDelleFrasi() const;
    // The current cell's pupil and exercise (a null name: the total), to be found after a sort.
    std::pair<QUuid, QString> cellaCorrente() const;
    // The cell of the same pupil and exercise made current again after a sort.
    void ritrovaCella(const QUuid &alunno, const QString &esercizio);
    void mostraMenu(const QPoint &dove);
    QDate oggi() const;

    Archivio &m_archivio;
    QPointer<RispostaArchivio> m_lettura;   // the read asked for last, not answered yet
    QList<PostazioneInAttesa> m_postazioni; // with a server, as last read with the turns
    QList<Alunno> m_alunni;
    AmbienteAndamento m_ambiente;
    TabellaClasse m_tabella;
    int m_colonnaOrdinata = -1;
    int m_rigaOrdinata = -1;
    Qt::SortOrder m_ordine = Qt::AscendingOrder;
    QComboBox *m_classe = nullptr;
    QComboBox *m_scelta = nullptr;
    QDateEdit *m_dal = nullptr;
    QDateEdit *m_al = nullptr;
    QTableWidget *m_griglia = nullptr;
    QLabel *m_nota = nullptr;
    QPushButton *m_frasi = nullptr;
    QPushButton *m_stampa = nullptr;
    QPushButton *m_esporta = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_apri = nullptr;
    QAction *m_ordinaAlunni = nullptr;
    QAction *m_ordinaEsercizi = nullptr;
    QAction *m_perNome = nullptr;
    QAction *m_frasiColonna = nullptr;
};
