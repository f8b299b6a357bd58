/*
 * Shows one dialog, set up either to open or to save, and gives back the chosen path. The filter
 * arrives as a NUL-separated string and is first turned into Qt's list form; its first pair is the
 * one selected. Anything but FinestraApri takes the saving branch, and cancelling gives an empty
 * string.
 */
#include "finestrafile.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

QStringList filtriDialogo(const QString &filtro)
{
    // "Immagini", NUL, "*.png *.jpg", NUL gives two parts and so the one entry "Immagini (*.png
    // *.jpg)"; a last description without its pattern is left out by the loop.
    const QStringList parts = filtro.split(QChar(u'\0'), Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts.at(i), parts.at(i + 1));
    return filters;
}

QString filtroFileDiTesto()
{
    return QStringLiteral("File di testo") + QChar(u'\0') + QStringLiteral("*.txt") + QChar(u'\0');
}

QString FinestraFile(QWidget *owner, qint16 modo, const QString &titolo,
                     const QString &nomeIniziale, const QString &filtro,
                     const QString &cartellaIniziale, const QString &estensione)
{
    QFileDialog dialog(owner, titolo, cartellaIniziale);
    dialog.setWindowModality(Qt::WindowModal);
    // Opening only chooses a file: the dialog renames, removes and makes nothing (a pupil at
    // the lock of the teacher's screens must not change the lists), so it is Qt's own, whose
    // read-only mode holds.
    dialog.setOption(QFileDialog::ReadOnly, modo == FinestraApri);
    dialog.setOption(QFileDialog::DontUseNativeDialog, modo == FinestraApri);
    const QStringList filters = filtriDialogo(filtro);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    // The dialog adds it to a typed name that has no suffix.
    dialog.setDefaultSuffix(estensione);
    if (modo == FinestraApri) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        if (!nomeIniziale.isEmpty())
            dialog.selectFile(nomeIniziale);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}
