#pragma once
// A pupil's progress, for the teacher: a period to look at, the charts of the share of right
// answers and of the time per sentence by exercise, the sessions and the sentences most often
// wrong; printed (or saved as a PDF) as a progress sheet, and all the pupil's results exported as
// CSV for a family that asks for them. A dialog over the pupils' screen: mouse and keyboard.

#include "archivio/alunno.h"
#include "archivio/andamento.h"
#include "archivio/postazione.h"
#include "platform/stampa.h"

#include <QDate>
#include <QDialog>
#include <QPointer>
#include <functional>

class Archivio;
class RispostaArchivio;
class GraficoAndamento;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;

// What the progress asks of the outside world, replaceable in tests: the printing path's save
// dialog and clock (also today's date for the periods), and the save dialog of the CSV, which
// gets the folder and the name proposed and answers the path chosen, or an empty string.
struct AmbienteAndamento {
    AmbienteStampa stampa;
    std::function<QString(QWidget *finestra, const QString &cartella, const QString &nome)>
        scegliCsv;
};

class FormAndamento : public QDialog
{
    Q_OBJECT
  public:
    // The entries of the period's choice, in their order.
    enum SceltaPeriodo { UltimaSettimana, UltimoMese, AnnoScolastico, AltroPeriodo };

    FormAndamento(Archivio &archivio, const Alunno &alunno, QWidget *parent,
                  AmbienteAndamento ambiente = {});

    void scegliPeriodo(SceltaPeriodo scelta);
    // The dates from `dal` to `al`, both included, as "Altro periodo".
    void scegliDate(QDate dal, QDate al);
    Periodo periodo() const;
    // The exercise shown ("": every exercise, as the screen opens): the charts, the sessions,
    // the sentences most often wrong and the summary are that exercise's.
    void scegliEsercizio(const QString &esercizio);
    QString esercizio() const;
    // "Ultima settimana: dal 07/03/2024 al 13/03/2024"
    QString descrizionePeriodo() const;
    const Andamento &andamento() const { return m_andamento; }
    // With a school's server: the progress is being read by the store's thread.
    bool inLettura() const { return !m_lettura.isNull(); }
    const Alunno &alunno() const { return m_alunno; }

    // "Stampa": the progress sheet on the printer, or as a PDF.
    bool stampa();
    // "Esporta CSV": every result of the pupil, whatever the period, into the file chosen.
    bool esporta();

    QComboBox *sceltaPeriodo() const { return m_scelta; }
    QComboBox *sceltaEsercizio() const { return m_esercizio; }
    QDateEdit *campoDal() const { return m_dal; }
    QDateEdit *campoAl() const { return m_al; }
    GraficoAndamento *grafico() const { return m_grafico; }
    QTableView *tabellaSessioni() const { return m_sessioni; }
    QTableView *tabellaFrasi() const { return m_frasi; }
    QLabel *riepilogo() const { return m_riepilogo; }
    QPushButton *pulsanteStampa() const { return m_stampa; }
    QPushButton *pulsanteEsporta() const { return m_esporta; }

    static QString nomeCsv(const Alunno &alunno, QDate oggi);

  private:
    // With a school's server: the PCs whose results have not reached it yet.
    QString notaInAttesa();
    void sceltaCambiata();
    void dateCambiate();
    // Asks the progress of the period; drawn by `mostraLetto` when it comes.
    void aggiorna();
    struct Letto;
    void mostraLetto(const Letto &letto);
    QDate oggi() const;

    Archivio &m_archivio;
    Alunno m_alunno;
    AmbienteAndamento m_ambiente;
    Andamento m_andamento;
    QPointer<RispostaArchivio> m_lettura;   // the read asked for last, not answered yet
    QPointer<RispostaArchivio> m_esportazione;
    QList<PostazioneInAttesa> m_postazioni; // with a server, as last read with the progress
    QComboBox *m_scelta = nullptr;
    QComboBox *m_esercizio = nullptr;
    QDateEdit *m_dal = nullptr;
    QDateEdit *m_al = nullptr;
    GraficoAndamento *m_grafico = nullptr;
    QTableView *m_sessioni = nullptr;
    QTableView *m_frasi = nullptr;
    QLabel *m_riepilogo = nullptr;
    QPushButton *m_stampa = nullptr;
    QPushButton *m_esporta = nullptr;
};
