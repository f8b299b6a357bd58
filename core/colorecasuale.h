#pragma once
// The random background colour that several exercises give their screen at every new turn.

#include <QtGlobal>
#include <array>

class Casuale;

// The 18 entries as they stand: the repetitions make some colours more likely.
extern const std::array<quint32, 18> kTabellaColori;

// One entry of the table, as a packed value R + 256·G + 65536·B.
quint32 ColoreCasuale(Casuale &casuale);
