#pragma once

#include "engine/loop/Step.h"
#include "engine/ui/Widget.h"
#include "quizmenu/GroupSelection.h"

#include <QColor>
#include <QList>

namespace quizmenu {

class MenuQuiz;

// The topic window: the subject rows with their icons, the group selection, the choice that
// opens the pre-quiz window for one subject or a group, and the rows' statistics parts.
class TopicList {
public:
    // The background of a ticked row, and of every other row.
    static inline const QColor sfondoSelezionato
        = QColor::fromRgbF(101 / 255.0, 1, 153 / 255.0, 230 / 255.0);
    static inline const QColor sfondoNormale = QColor::fromRgbF(1, 1, 1, 150 / 255.0);

    // A row costs about 0.2 ms to make: a long list is built this many rows per frame, so no
    // frame of the start pays for all of it (GlobalGen.Materie is complete from the start).
    static constexpr int rowsPerFrame = 20;

    explicit TopicList(MenuQuiz &menu);
    void bind();

    // Builds the rows of the subjects the screen read at its start (delayed step).
    engine::Step initMateria();
    void PerArgomento();
    void CheckGruppo();
    void EsamePerArgomento(const engine::Widget &target);
    void abilitaSelezione(bool on);
    void mostraStatDett(bool on);
    void mostraPercErrore(bool on);
    engine::Step PezzaGrid();
    void BackPerArgomento();
    // Fills every row's statistics parts, one row per frame (delayed step).
    engine::Step StatCalcoloDett();
    // The battery's answers changed (the statistics reset): the rows' figures are cleared and
    // worked out again at the next opening.
    void clearStatDett();

    QList<engine::Widget> rows() const;
    bool gruppoSelez = false;
    bool statisticaDettCaricata = false;
    bool StatDettAperto = false;

private:
    QList<SubjectTick> ticks() const;

    MenuQuiz &menu;
    engine::Widget GridMateria, PerArgomentoGrid, ContaGruppo, gruppo, OggettoTutti;
};

} // namespace quizmenu
