#pragma once
// The classes this computer shows on "Chi lavora oggi?", set by the teacher on "Alunni": with
// the school's server every PC reads the whole school, and the PC of one classroom may show
// that class alone. Kept for the whole PC in "lessivoclassi.ini" in the settings folder, one
// "Classe=<name>" line for each class shown ("Classe=" for the pupils without a class), CR LF,
// in Windows-1252 (in UTF-8 when a name holds a character Windows-1252 has not). A missing or
// empty file, or one without such lines: every class, as without the file.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class ClassiChiLavora
{
  public:
    static constexpr const char *kFile = "lessivoclassi.ini";

    ClassiChiLavora() = default;
    // The classes shown; none: every class.
    explicit ClassiChiLavora(const QStringList &classi);

    bool tutte() const { return m_classi.isEmpty(); }
    const QStringList &classi() const { return m_classi; }
    // Whether the pupils of `classe` are shown; names are compared without case and outer
    // blanks, as the teacher may have typed them.
    bool mostra(const QString &classe) const;
    // The pupils shown, by their index in `classiDegliAlunni` (each pupil's class): all when no
    // pupil's class is among those chosen, so that a choice the store no longer fits (a class
    // renamed) never leaves the pupils unable to find themselves.
    QList<int> alunniMostrati(const QStringList &classiDegliAlunni) const;

    QByteArray testo() const;
    // Lenient: keys in any case, blanks around, other lines skipped, one class once.
    static ClassiChiLavora daTesto(const QByteArray &byte);

    // Every class when the file is missing or cannot be read.
    static ClassiChiLavora carica(const QString &cartellaImpostazioni);
    // Replaces the file whole, as the other files of the shared folder; false when it could not
    // be written, the old bytes left as they were.
    bool salva(const QString &cartellaImpostazioni, int *errore = nullptr) const;

    bool operator==(const ClassiChiLavora &o) const { return m_classi == o.m_classi; }

  private:
    QStringList m_classi;
};
