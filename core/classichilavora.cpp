/*
 * Turns a list of class names into a filter on the pupils, and keeps it as key=value lines.
 * Reading collects the raw values and hands them to the constructor, which trims them and drops
 * repeats. Comparisons between names put both sides through normale, so the list can keep the
 * spelling first written. An empty list stands for every class, so a default object filters
 * nothing.
 */
#include "classichilavora.h"

#include "lists/scritturafile.h"
#include "lists/testo.h"

#include <utility>

namespace {
const char *const kChiave = "Classe";

QString normale(const QString &classe) { return classe.trimmed().toCaseFolded(); }
} // namespace

ClassiChiLavora::ClassiChiLavora(const QStringList &classi)
{
    // Each class once, as first written.
    for (const QString &c : classi) {
        // Of "3A" and " 3a " the second normalises to the same text and is dropped.
        bool gia = false;
        for (const QString &d : std::as_const(m_classi))
            gia = gia || normale(d) == normale(c);
        if (!gia)
            m_classi << c.trimmed();
    }
}

bool ClassiChiLavora::mostra(const QString &classe) const
{
    if (tutte())
        return true;
    // A class made of blanks normalises to the empty text, so it matches a "Classe=" entry.
    const QString cercata = normale(classe);
    for (const QString &c : m_classi)
        if (normale(c) == cercata)
            return true;
    return false;
}

QList<int> ClassiChiLavora::alunniMostrati(const QStringList &classiDegliAlunni) const
{
    QList<int> mostrati;
    for (int i = 0; i < classiDegliAlunni.size(); ++i)
        if (mostra(classiDegliAlunni.at(i)))
            mostrati << i;
    if (mostrati.isEmpty())
        for (int i = 0; i < classiDegliAlunni.size(); ++i)
            mostrati << i;
    return mostrati;
}

QByteArray ClassiChiLavora::testo() const
{
    QString t;
    for (const QString &c : m_classi)
        t += QLatin1String(kChiave) + u'=' + c + QLatin1String(Testo::fineRiga());
    const Testo::Codificato codificato = Testo::codifica(t);
    // One name outside the code page turns the whole file to UTF-8, never a mix of the two.
    return codificato.ok() ? codificato.byte : t.toUtf8();
}

ClassiChiLavora ClassiChiLavora::daTesto(const QByteArray &byte)
{
    QStringList classi;
    for (const QString &riga : Testo::righe(Testo::decodifica(byte))) {
        const qsizetype uguale = riga.indexOf(u'=');
        if (uguale < 0 ||
            riga.left(uguale).trimmed().compare(QLatin1String(kChiave), Qt::CaseInsensitive) != 0)
            continue;
        // Cut at the first '=', so a name may hold one itself: "Classe=3=A" gives "3=A".
        classi << riga.mid(uguale + 1);
    }
    // "Classe=" alone is a class too: the pupils without one.
    return ClassiChiLavora(classi);
}

ClassiChiLavora ClassiChiLavora::carica(const QString &cartellaImpostazioni)
{
    const std::optional<QByteArray> byte =
        Testo::leggiFile(cartellaImpostazioni + QLatin1String(kFile));
    return byte ? daTesto(*byte) : ClassiChiLavora();
}

bool ClassiChiLavora::salva(const QString &cartellaImpostazioni, int *errore) const
{
    return Testo::scriviFileCondiviso(cartellaImpostazioni + QLatin1String(kFile), testo(),
                                      errore);
}
