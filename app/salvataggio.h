#pragma once
// Writing the settings at the two points that do it (the menu's "Esci", leaving the
// configuration screen). A save that fails is told to the user; the program goes on.

class QWidget;
struct StatoApplicazione;

bool salvaImpostazioniConAvviso(QWidget *parent, const StatoApplicazione &stato);
