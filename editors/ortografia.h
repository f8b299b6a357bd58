#pragma once
// The spelling of the teacher's Italian: Hunspell with the Italian dictionary of the PC and the
// school's own dictionary of names of people and places ("lessivo-dizionario.txt" in the
// settings folder, UTF-8, one word a line), which every editor and every list share. Without the
// Italian dictionary nothing is checked and every word passes. Qt Core and Hunspell only.

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;

constexpr const char *kFileDizionarioScuola = "lessivo-dizionario.txt";

class Ortografia : public QObject
{
    Q_OBJECT
  public:
    static constexpr int kMassimoSuggerimenti = 5;

    // `cartellaDizionari` holds "it_IT.aff" and "it_IT.dic"; `dizionarioScuola` is the school's
    // file (it need not exist yet).
    Ortografia(const QString &cartellaDizionari, QString dizionarioScuola,
               QObject *parent = nullptr);
    ~Ortografia() override;

    // The Italian dictionary was found and read.
    bool disponibile() const { return bool(m_hunspell); }
    QString dizionarioScuola() const { return m_dizionarioScuola; }

    // One word as `ParoleItaliane::dividi` cuts it: known to the dictionary or the school's;
    // numbers written as Italian writes them pass; after an elided word ("dell'") a word of the
    // school's passes too.
    bool corretta(const QString &parola) const;

    // A word that the dictionaries do not know, where it stands in its text.
    struct Sconosciuta {
        int inizio = 0;
        int lunghezza = 0;
        QString parola;
        bool numero = false; // a number written in a way Italian does not
    };
    // The words of `testo` that are not right; words in `ignorate` pass.
    QList<Sconosciuta> sconosciute(const QString &testo, const QSet<QString> &ignorate = {}) const;
    // Up to five words the dictionary offers in place of `parola`; slow (tens of ms), so asked
    // only for the word the teacher is looking at.
    QStringList suggerimenti(const QString &parola) const;

    // "Aggiungi al dizionario": the word goes into the school's file (read again first, so that
    // a colleague's words are kept) and is known at once. False, with the system's error number,
    // when the file could not be written; the word is then not added.
    bool aggiungi(const QString &parola, int *errore = nullptr);
    // The school's words, as the file holds them.
    QStringList paroleScuola() const { return m_paroleScuola; }

    static QStringList leggiDizionarioScuola(const QString &percorso);

  Q_SIGNALS:
    // A word was added: what was underlined may be right now.
    void dizionarioCambiato();

  private:
    bool conosce(const QString &parola) const;
    // The length of the elided word and its apostrophe at the start of `parola`; 0: none.
    int elisioneIniziale(const QString &parola) const;
    bool diScuola(const QString &parola) const;
    bool cercaHunspell(const QString &parola) const;
    std::string codifica(const QString &parola) const;
    QString decodifica(const std::string &parola) const;

    std::unique_ptr<Hunspell> m_hunspell;
    bool m_utf8 = true;
    QString m_dizionarioScuola;
    QStringList m_paroleScuola;
    mutable QHash<QString, bool> m_cache;
};
