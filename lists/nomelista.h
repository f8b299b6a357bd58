#pragma once
// Whether a file name can be a list in use. The settings file keeps the list paths in the
// single-byte code page, and a path it cannot hold would turn the whole file to UTF-8: the change
// of list in the exercises refuses such a path, and the editors never save a list under one.

#include <QString>

// The characters of `percorso` that the code page cannot hold, each once and whole, joined by
// blanks; empty when the path can be the list in use.
QString caratteriNonUsabiliNelNome(const QString &percorso);
