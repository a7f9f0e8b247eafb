#pragma once

#include "engine/loop/Step.h"
#include "engine/ui/Widget.h"
#include "quiz/QuizScreen.h"

#include <QColor>
#include <QList>

namespace engine {
class Controller;
}

namespace quiz {

// The question area of the quiz screen: GridDomanda's rows (question, picture "00Imm", answers
// "1" … "5"), the verdict marks and colours, the favourite toggle and the refresh that lays the
// rows out again and fades them in.
class QuestionArea {
public:
    explicit QuestionArea(engine::Controller &screen);

    void bind();
    // The texts of a question and its favourite; then the refresh starts.
    void show(const ShownQuestion &question);
    void showVerdict(const Verdict &verdict);
    // The picture row's hidden label: the reference of the picture to load.
    QString pictureReference() const;
    engine::Widget pictureRow() const { return rowImage; }

    // The refresh of the rows (refreshGrid), as a delayed step.
    engine::Step refreshGrid();

    // The colours of the verdicts.
    static QColor colourOf(RowColour colour);

    engine::Widget GridDomanda;
    engine::Widget VerticalScrolBarDomanda;
    engine::Widget ChkPreferito;
    engine::Widget imgRisposta;
    engine::Widget imgRispostaEs;

private:
    // A row's label, and its background: the first child of the label, or the picture row's
    // third child.
    static engine::Widget label(const engine::Widget &row);
    engine::Widget background(const engine::Widget &row) const;
    engine::Widget answerRow(int n) const;
    void layOut() const;

    engine::Controller &screen;
    engine::Widget scroll;
    engine::Widget rowImage;
    QList<engine::Widget> rows;
};

} // namespace quiz
