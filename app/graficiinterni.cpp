// The charts' module built into a program that links it, as the tests and benchmarks that draw
// a pupil's progress do: they find it among the program's own plugins, without a file.
#include <QtPlugin>

Q_IMPORT_PLUGIN(ModuloGrafici)
