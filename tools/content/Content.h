#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace content {

// A content file that breaks a rule; the message names the file and, where there is one, the
// question.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Ente {
    QString id;
    QString name;
};

struct Materia {
    QString id;
    QString name;
};

struct MateriaDelConcorso {
    QString idMateria;
    bool sel = false;
};

// One competition year: the unit a battery is downloaded as.
struct Concorso {
    QString id;
    QString idEnte;
    QString name;
    QString anno;
    QString completeName;
    QList<MateriaDelConcorso> materie;
};

struct Catalogue {
    QList<Ente> enti;
    QList<Materia> materie;
    QList<Concorso> concorsi;

    const Ente *ente(const QString &id) const;
    const Materia *materia(const QString &id) const;
    const Concorso *concorso(const QString &id) const;
};

// A row of the MATERIE_CONCORSI table, as the template and the server hold it.
struct MateriaConcorsoRow {
    QString id;
    QString name;
    QString idMateria;
    QString idConcorso;
    QString ente;
    QString concorso;
    QString anno;
    int sel = 0;
};

struct Domanda {
    qint64 id = 0;
    QString idConcorso;
    QString idMateria;
    QString testo;
    QString immagine;
    QStringList risposte;
    int corretta = 0;
    QString spiegazione; // why the right answer is right; not yet delivered
};

// Reads contentDir/catalogue.json; throws ContentError.
Catalogue loadCatalogue(const QString &contentDir);

// The MATERIE_CONCORSI rows of the catalogue, competition by competition.
QList<MateriaConcorsoRow> materieConcorsi(const Catalogue &catalogue);

// Every question of one competition year, subject by subject in catalogue order, checked
// against the content rules (among them: no answer repeats another, no two questions of the
// battery share their text and picture); throws ContentError.
QList<Domanda> loadQuestions(const QString &contentDir, const Catalogue &catalogue,
                             const QString &idConcorso);

} // namespace content
