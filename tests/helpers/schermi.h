#pragma once
// The end of a screen test: the answers still waiting for a dialog are dropped, every window is
// closed and deleted, so the next test starts with none.

#include "helpers/dialoghi.h"

#include <QApplication>

inline void chiudiSchermi()
{
    annullaRisposte();
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
