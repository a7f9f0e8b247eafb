#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace core {

// One subject of the subject lists of the personal-battery editor.
struct MaterieQuiz {
    MaterieQuiz(QString idMateria, QString nome, bool selezionata)
        : id_materia(std::move(idMateria))
        , name(std::move(nome))
        , sel(selezionata)
    {
    }

    QString id_materia;
    QString name;
    bool sel = false;
};

// The lists hold shared entries: a selection made through the displayed list shows in the
// full one.
using ListaMaterie = QList<std::shared_ptr<MaterieQuiz>>;

} // namespace core
