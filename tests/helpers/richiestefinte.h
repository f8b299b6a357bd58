#pragma once
// Stands in for the navigator and opens nothing: it follows the requests a screen emits (its
// signals named richiesto… or richiesta…), records each by its name and arguments
// ("richiestoEsercizio 1"), and counts a request for the main menu and closes the window that
// asked, as the navigator does when it shows the new menu.

#include "platform/schermo.h" // the screens under test are shown full screen through it

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class RichiesteFinte : public QObject
{
  public:
    // Follows every request of `schermo`; `finestra` is the window that a request for the menu
    // closes (the screen itself when null).
    void segui(QObject *schermo, QWidget *finestra = nullptr)
    {
        if (!finestra)
            finestra = qobject_cast<QWidget *>(schermo);
        const QMetaObject *meta = schermo->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod segnale = meta->method(i);
            if (segnale.methodType() != QMetaMethod::Signal ||
                !segnale.name().startsWith("richiest"))
                continue;
            // Every signal followed reaches qt_metacall under an index of its own past QObject's
            // methods, as QSignalSpy receives its signal.
            QMetaObject::connect(schermo, i, this,
                                 QObject::staticMetaObject.methodCount() + int(m_seguiti.size()),
                                 Qt::DirectConnection);
            m_seguiti.append({segnale, finestra});
        }
    }

    int ritorni = 0;
    QStringList richieste;

    int qt_metacall(QMetaObject::Call chiamata, int id, void **argomenti) override
    {
        id = QObject::qt_metacall(chiamata, id, argomenti);
        if (id < 0 || chiamata != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < int(m_seguiti.size()))
            registra(m_seguiti.at(id), argomenti);
        return id - int(m_seguiti.size());
    }

  private:
    struct Seguito {
        QMetaMethod segnale;
        QPointer<QWidget> finestra;
    };

    void registra(const Seguito &s, void **argomenti)
    {
        QString nome = QString::fromLatin1(s.segnale.name());
        for (int k = 0; k < s.segnale.parameterCount(); ++k)
            nome += u' ' + QVariant(s.segnale.parameterMetaType(k), argomenti[k + 1]).toString();
        richieste << nome;
        if (s.segnale.name() == "richiestoMenu") {
            ++ritorni;
            if (s.finestra)
                s.finestra->close();
        }
    }

    QList<Seguito> m_seguiti;
};
