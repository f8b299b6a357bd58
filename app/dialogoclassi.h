#pragma once
// "Classi di questo computer", from "Alunni": which classes this PC shows on "Chi lavora
// oggi?". "Tutte le classi" (as a PC without the choice) or the classes ticked, among those of
// the pupils and those chosen before; saved for the whole PC in the settings folder.

#include "core/classichilavora.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;

class DialogoClassi : public QDialog
{
    Q_OBJECT
  public:
    // `classiDegliAlunni`: the class of each pupil of the store ("": none).
    DialogoClassi(const QString &cartellaImpostazioni, const QStringList &classiDegliAlunni,
                  QWidget *parent);

    QCheckBox *casellaTutte() const { return m_tutte; }
    // One checkable row a class; "Senza classe" for the pupils without one.
    QListWidget *elencoClassi() const { return m_elenco; }
    QPushButton *pulsanteSalva() const { return m_salva; }
    // The choice as the dialog shows it.
    ClassiChiLavora scelta() const;

    // Saves the choice; the dialog closes once it is saved, and says why when it cannot be.
    void salva();

  private:
    void aggiornaPulsanti();

    QString m_cartella;
    QStringList m_classi; // the class of each row, "" for "Senza classe"
    QCheckBox *m_tutte = nullptr;
    QListWidget *m_elenco = nullptr;
    QPushButton *m_salva = nullptr;
};
