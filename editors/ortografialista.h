#pragma once
// The spelling of the list being edited: the PC's dictionaries (shared by every list) and the
// words the teacher chose to ignore in this list only. The editor's boxes underline from it and
// "Controlla la lista" reads it. Qt Core only.

#include "editors/ortografia.h"

#include <QObject>
#include <QPointer>
#include <QSet>

class OrtografiaLista : public QObject
{
    Q_OBJECT
  public:
    explicit OrtografiaLista(QObject *parent = nullptr) : QObject(parent) {}

    // Null: the words are not checked.
    void impostaOrtografia(Ortografia *ortografia);
    Ortografia *ortografia() const { return m_ortografia; }
    // Words are checked: an Ortografia is given and it found the Italian dictionary.
    bool attiva() const;

    const QSet<QString> &ignorate() const { return m_ignorate; }
    // "Ignora": the word passes in this list from now on.
    void ignora(const QString &parola);
    // Another list is started or opened: nothing is ignored any more.
    void dimenticaIgnorate();

    QList<Ortografia::Sconosciuta> sconosciute(const QString &testo) const;

  Q_SIGNALS:
    // What is underlined may have changed: a word ignored or added, the check on or off.
    void cambiata();

  private:
    QPointer<Ortografia> m_ortografia;
    QMetaObject::Connection m_connessione;
    QSet<QString> m_ignorate;
};
