#pragma once
// The editing model that every list editor shares: the rows of the list being edited, the row
// that the browse scroll bar shows, accepting a new sentence or a change, opening a list and
// the bytes a save writes. VistaModello shows it in the panels and in Form10. Qt Core only.

#include "lists/caricalista.h"
#include "lists/tipilista.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct EsitoApertura {
    bool aperto = false;  // false: the file could not be read and nothing changed
    int frasiNelFile = 0; // records with something in them; wholly empty ones are dropped
    int tenute = 0;       // at most kMassimoFrasi
};

class ModelloEditor
{
  public:
    explicit ModelloEditor(TipoLista tipo);

    TipoLista tipo() const { return m_tipo; }
    // The three-part panel edits subject, predicate and compose lists in turn.
    void impostaTipo(TipoLista tipo) { m_tipo = tipo; }
    int campi() const;

    // False before a start button: no list, nothing to accept.
    bool avviato() const { return m_rigaNuova > 0; }
    qint16 RigaNuova() const { return m_rigaNuova; }
    // The browse scroll bar: minimum 1, maximum and value as the model sets them.
    qint16 minimo() const { return 1; }
    qint16 massimo() const { return m_massimo; }
    qint16 posizione() const { return m_posizione; }
    // The fields of the row the scroll bar shows (empty fields on the new row).
    QStringList rigaMostrata() const;
    // "frase v di n".
    QString etichettaPosizione() const;
    // "Accetta nuova frase" on the new row, "Accetta modifica" elsewhere.
    bool suRigaNuova() const { return m_posizione == m_rigaNuova; }
    // "Salva la lista creata" from 5 sentences on.
    bool salvaMostrato() const { return m_salvaMostrato; }
    // Sentences accepted or changed since the list was started, opened or saved.
    bool modificato() const { return m_modificato; }
    // The boxes hold what no accept command has stored: text typed into the new row, or a change
    // to the row shown. Compared as they would be stored, so blanks alone do not count.
    bool inputNonAccettato(const QStringList &campi) const;
    int numeroRighe() const { return m_rigaNuova > 0 ? m_rigaNuova - 1 : 0; }
    // Rows 1..RigaNuova − 1, each with every field of the kind.
    QList<QStringList> righe() const;

    // "Creo un nuovo file", "Crea nuovo file".
    void nuovo();
    // The scroll bar's change: shows row v (clamped to 1..massimo).
    void vaiA(int v);
    // The check of both accept commands: an empty string when the input may be stored, the
    // message to show otherwise. `nuova` adds the limit of 500 sentences.
    QString controlla(const QStringList &campi, bool nuova) const;
    // Appends the input as row RigaNuova and moves to the new empty row; on a refusal nothing
    // changes and the message is returned.
    QString accettaNuova(const QStringList &campi);
    // Replaces the row shown, after the same check.
    QString accettaModifica(const QStringList &campi);
    // Replaces the list with the records of `byte` (a list file's content) and shows the new
    // empty row after them.
    EsitoApertura apriContenuto(const QByteArray &byte);
    EsitoApertura apri(const QString &percorso);
    // The file's bytes as the list writer writes them; the characters that Windows-1252 cannot
    // hold go to `nonCodificabili`.
    QByteArray contenuto(QString *nonCodificabili = nullptr) const;
    // The refusal of a save that names each sentence holding a character that Windows-1252
    // cannot hold (a list read as UTF-8 or UTF-16); empty when the list can be written.
    QString controllaCaratteri() const;

    // A save over `percorso` would drop sentences the editor never showed: the file was opened
    // with more than 500 and only the first 500 are here. The number dropped; 0 for any other
    // file, and once the list was saved over it.
    int frasiPerse(const QString &percorso) const;
    // The sentences of the file last opened, when it held more than 500 and only the first 500
    // are here; 0 otherwise.
    int frasiNelFileAperto() const { return m_fileTroncato.isEmpty() ? 0 : m_frasiNelFileTroncato; }
    // `percorso` is the file last opened or saved here and it has changed on disk since (its
    // size or its time of change): a colleague or another copy of the program wrote it.
    bool cambiatoSuDisco(const QString &percorso) const;

    // The file last opened or saved, offered by the save dialog only to the kind it belongs to.
    QString NomeFileLista() const;
    void impostaNomeFile(const QString &percorso);
    // A save went through: the list is no longer unsaved.
    void salvato(const QString &percorso);
    // The teacher chose to drop the unsaved sentences.
    void abbandona() { m_modificato = false; }

    // The path the list is written to: ".txt" appended unless the name already ends in it, in
    // small or capital letters.
    static QString completaTxt(const QString &percorso);

    // The messages of the checks.
    static QString messaggioVuote();         // word order
    static QString messaggioIncomplete();    // subject and predicate
    static QString messaggioCentrale();      // subject and predicate lists of three parts
    static QString messaggioVuoteTreParti(); // three parts and expansions
    static QString messaggioTroppeParole(int parole);
    static QString messaggioTroppeRighe();
    static QString messaggioCaratteri(const QString &caratteri);
    // Sentence numbers as the teacher counts them, from 1, each with its characters.
    static QString messaggioCaratteriNelleFrasi(const QList<QPair<int, QString>> &frasi);
    static QString messaggioVirgolette();
    static QString messaggioTroncata(int nelFile);

  private:
    // What a file looks like on disk, to tell later whether someone else wrote it.
    struct Impronta {
        QString percorso;
        qint64 dimensione = -1;
        QDateTime modifica;
        bool operator==(const Impronta &altra) const
        {
            return dimensione == altra.dimensione && modifica == altra.modifica;
        }
    };
    static Impronta impronta(const QString &percorso);

    // What the input becomes once stored: trimmed, the word order's blanks made single.
    QStringList normalizza(const QStringList &campi) const;
    void aggiornaSalva();

    TipoLista m_tipo;
    QList<QStringList> m_righe; // entry 0 is row 1
    qint16 m_rigaNuova = 0;
    qint16 m_massimo = 1;
    qint16 m_posizione = 1;
    bool m_salvaMostrato = false;
    bool m_modificato = false;
    QString m_nomeFile;
    TipoLista m_tipoNome = TipoLista::FrasiDaOrdinare;
    Impronta m_impronta;    // of the file last opened or saved
    QString m_fileTroncato; // the file opened with more than 500 sentences, until saved over
    int m_frasiNelFileTroncato = 0;
};
