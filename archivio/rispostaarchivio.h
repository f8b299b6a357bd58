#pragma once
// The answer to a teacher's read or change of the store (Archivio::chiedi). On the PC's file it
// is there at once; with a school's server the sending thread gives it later, in the thread of
// the object that asked, which owns the answer: an answer to a screen already closed is never
// given.

#include <QObject>
#include <QString>
#include <QVariant>

class RispostaArchivio : public QObject
{
    Q_OBJECT
  public:
    using QObject::QObject;

    bool arrivata() const { return m_arrivata; }
    // What the read or change gave (as its caller made it), and on a failure why.
    const QVariant &valore() const { return m_valore; }
    QString motivo() const { return m_motivo; }

    // `fatto(*this)` once, at once when the answer is here, else when it comes; `contesto`
    // is the receiver, as for a connection.
    template <typename F> void allaRisposta(QObject *contesto, F fatto)
    {
        if (m_arrivata) {
            fatto(*this);
            return;
        }
        connect(
            this, &RispostaArchivio::arrivataOra, contesto, [this, fatto] { fatto(*this); },
            Qt::SingleShotConnection);
    }

    void rispondi(const QVariant &valore, const QString &motivo)
    {
        m_valore = valore;
        m_motivo = motivo;
        m_arrivata = true;
        Q_EMIT arrivataOra();
    }

  Q_SIGNALS:
    void arrivataOra();

  private:
    QVariant m_valore;
    QString m_motivo;
    bool m_arrivata = false;
};
