#pragma once
// Answers the next modal message box or dialog that the code under test opens, so that tests
// can drive the real prompts without a person in front of the screen.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

struct MessaggioVisto {
    bool visto = false;
    QString titolo;
    QString testo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QMessageBox::StandardButton predefinito = QMessageBox::NoButton;
    Qt::TextFormat formato = Qt::AutoText;
};

// Polls for the next modal widget; `agisci` receives it and must close it.
inline void quandoAppareDialogo(std::function<void(QWidget *)> agisci, int tentativi = 1000)
{
    auto *t = new QTimer(qApp);
    t->setObjectName(QStringLiteral("risponditore"));
    t->setInterval(10);
    auto resta = std::make_shared<int>(tentativi);
    QObject::connect(t, &QTimer::timeout, qApp, [t, agisci, resta] {
        QWidget *w = QApplication::activeModalWidget();
        if (w) {
            t->stop();
            t->deleteLater();
            agisci(w);
        } else if (--*resta <= 0) {
            t->stop();
            t->deleteLater();
        }
    });
    t->start();
}

inline std::shared_ptr<MessaggioVisto> rispondiAlMessaggio(QMessageBox::StandardButton risposta)
{
    auto visto = std::make_shared<MessaggioVisto>();
    quandoAppareDialogo([visto, risposta](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            visto->visto = true;
            visto->titolo = box->windowTitle();
            visto->testo = box->text();
            visto->icona = box->icon();
            visto->predefinito = box->standardButton(box->defaultButton());
            visto->formato = box->textFormat();
            if (QAbstractButton *b = box->button(risposta))
                b->click();
            else
                box->reject();
        } else {
            w->close();
        }
    });
    return visto;
}

// Answers the next message boxes in turn, one answer each, for code that asks twice in a row.
inline QList<std::shared_ptr<MessaggioVisto>>
rispondiAiMessaggi(const QList<QMessageBox::StandardButton> &risposte)
{
    QList<std::shared_ptr<MessaggioVisto>> visti;
    for (int i = 0; i < risposte.size(); ++i)
        visti.append(std::make_shared<MessaggioVisto>());
    // The answer function holds itself only weakly; the watcher waiting for a box and the step
    // to the next one hold it, so it goes when the last answer is used or its wait ends.
    auto rispondi = std::make_shared<std::function<void(int)>>();
    const std::weak_ptr<std::function<void(int)>> debole = rispondi;
    *rispondi = [visti, risposte, debole](int i) {
        const auto se = debole.lock();
        if (!se || i >= risposte.size())
            return;
        quandoAppareDialogo([visti, risposte, se, i](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box) {
                w->close();
                return;
            }
            MessaggioVisto &v = *visti.at(i);
            v.visto = true;
            v.titolo = box->windowTitle();
            v.testo = box->text();
            v.icona = box->icon();
            v.predefinito = box->standardButton(box->defaultButton());
            // The next box may open inside this click: its answer waits for it from now on.
            QTimer::singleShot(0, qApp, [se, i] { (*se)(i + 1); });
            if (QAbstractButton *b = box->button(risposte.at(i)))
                b->click();
            else
                box->reject();
        });
    };
    (*rispondi)(0);
    return visti;
}

// Drops the answers still waiting for a dialog that never came.
inline void annullaRisposte()
{
    const auto timers = qApp->findChildren<QTimer *>(QStringLiteral("risponditore"));
    for (QTimer *t : timers)
        delete t;
}

// Types the full path into a file dialog and confirms it, as a teacher would: the dialog's own
// view of the folder, filled in the background, plays no part.
inline void scegliNelDialogo(QFileDialog *d, const QString &percorso)
{
    if (auto *campo = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        campo->setText(percorso);
    else
        d->selectFile(percorso);
    QMetaObject::invokeMethod(d, "accept");
}

// Chooses `percorso` in the next file dialog the code under test opens; any other window that
// comes first is closed.
inline void scegliNelProssimoDialogo(const QString &percorso)
{
    quandoAppareDialogo([percorso](QWidget *w) {
        if (auto *d = qobject_cast<QFileDialog *>(w))
            scegliNelDialogo(d, percorso);
        else
            w->close();
    });
}
