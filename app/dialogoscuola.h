#pragma once
// Where this PC keeps its pupils' results: its own file, or a school's PostgreSQL server named
// by a libpq service. Only the name is asked: the server's address and the credentials are the
// school administrator's, in PostgreSQL's pg_service.conf and password file. "Prova
// collegamento" says in Italian whether the server answers; the store's thread tries it, so the
// dialog says it is trying and can be closed meanwhile.

#include <QDialog>
#include <QPointer>

class Archivio;
class RispostaArchivio;
class QLabel;
class QLineEdit;
class QPushButton;

class DialogoScuola : public QDialog
{
    Q_OBJECT
  public:
    // `archivio`: the store in use, whose thread tries the servers.
    DialogoScuola(const QString &cartellaImpostazioni, Archivio &archivio, QWidget *parent);

    QLineEdit *campoServizio() const { return m_servizio; }
    QPushButton *pulsanteProva() const { return m_prova; }
    QPushButton *pulsanteUsa() const { return m_usa; }
    QPushButton *pulsanteNessuno() const { return m_nessuno; }
    QLabel *esito() const { return m_esito; }
    QLabel *inUso() const { return m_inUso; }

    // "Prova collegamento": what it found is shown when the server answers (at once for a name
    // that is not valid).
    void prova();
    // A try is going.
    bool provaInCorso() const { return !m_tentativo.isNull(); }
    // Saves the choice ("Usa questo server", "Solo questo computer"); the dialog closes when
    // it is saved.
    void usa();
    void nessuno();

  private:
    bool salva(const QString &servizio);
    void mostraEsito(const QString &testo);
    QString nomeScritto() const;

    QString m_cartella;
    Archivio &m_archivio;
    QPointer<RispostaArchivio> m_tentativo; // the try going
    QLineEdit *m_servizio = nullptr;
    QPushButton *m_prova = nullptr;
    QPushButton *m_usa = nullptr;
    QPushButton *m_nessuno = nullptr;
    QLabel *m_esito = nullptr;
    QLabel *m_inUso = nullptr;
};
