#pragma once
// Where this PC keeps its pupils' results: its own file, or a school's PostgreSQL server named
// by a libpq service. Only the name is asked: the server's address and the credentials are the
// school administrator's, in PostgreSQL's pg_service.conf and password file. "Prova
// collegamento" says in Italian whether the server answers.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class DialogoScuola : public QDialog
{
    Q_OBJECT
  public:
    DialogoScuola(const QString &cartellaImpostazioni, QWidget *parent);

    QLineEdit *campoServizio() const { return m_servizio; }
    QPushButton *pulsanteProva() const { return m_prova; }
    QPushButton *pulsanteUsa() const { return m_usa; }
    QPushButton *pulsanteNessuno() const { return m_nessuno; }
    QLabel *esito() const { return m_esito; }
    QLabel *inUso() const { return m_inUso; }

    // What "Prova collegamento" found, as the teacher read it.
    void prova();
    // Saves the choice ("Usa questo server", "Solo questo computer"); the dialog closes when
    // it is saved.
    void usa();
    void nessuno();

  private:
    bool salva(const QString &servizio);
    void mostraEsito(const QString &testo);
    QString nomeScritto() const;

    QString m_cartella;
    QLineEdit *m_servizio = nullptr;
    QPushButton *m_prova = nullptr;
    QPushButton *m_usa = nullptr;
    QPushButton *m_nessuno = nullptr;
    QLabel *m_esito = nullptr;
    QLabel *m_inUso = nullptr;
};
