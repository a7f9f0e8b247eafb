/*
 * Fills the rows of the question on screen, colours them after a verdict and hides the empty ones.
 * bind() looks up the widgets once, and the other methods depend on it. show() writes the texts at
 * once and starts refreshGrid(), which keeps the rows transparent over several frames while they
 * are measured and placed, then reveals them. Verdict colours and the refresh act on the same
 * backgrounds, the refresh changing only their alpha.
 */
#include "quiz/QuestionArea.h"

#include "engine/loop/Waits.h"
#include "engine/scene/Controller.h"

#include <QQuickItem>

namespace quiz {

namespace {
const QString nomeImmagine = QStringLiteral("00Imm");

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}
} // namespace

QuestionArea::QuestionArea(engine::Controller &screen)
    : screen(screen)
{
}

void QuestionArea::bind()
{
    GridDomanda = screen.find(QStringLiteral("GridDomanda"));
    VerticalScrolBarDomanda = screen.find(QStringLiteral("VerticalScrolBarDomanda"));
    ChkPreferito = screen.find(QStringLiteral("ChkPreferito"));
    imgRisposta = screen.find(QStringLiteral("imgRisposta"));
    imgRispostaEs = screen.find(QStringLiteral("imgRispostaEs"));
    scroll = GridDomanda.parent();
    rows = GridDomanda.children();
    rowImage = GridDomanda.child(1);
}

engine::Widget QuestionArea::label(const engine::Widget &row)
{
    return row.child(0);
}

engine::Widget QuestionArea::background(const engine::Widget &row) const
{
    // The picture row keeps its background beside the label, as its third child, while other rows
    // nest it inside the label.
    return row.name() == nomeImmagine ? row.child(2) : row.child(0).child(0);
}

engine::Widget QuestionArea::answerRow(int n) const
{
    // Children 0 and 1 are the question and the picture, so answer 1 is child 2 and answer 5 is
    // child 6.
    return GridDomanda.child(n + 1);
}

QColor QuestionArea::colourOf(RowColour colour)
{
    switch (colour) {
    case RowColour::Green:
        return QColor::fromRgbF(0, 1, 0, 1);
    case RowColour::Red:
        return QColor::fromRgbF(1, 0, 0, 1);
    case RowColour::Grey:
        // This constructor takes 0 to 255, unlike the 0 to 1 of fromRgbF; alpha 150 equals the one
        // refreshGrid() ends with.
        return QColor(5, 5, 5, 150);
    case RowColour::White:
        break;
    }
    return QColor::fromRgbF(1, 1, 1, 1);
}

void QuestionArea::show(const ShownQuestion &question)
{
    label(GridDomanda.child(0)).setText(question.testo);
    label(rowImage).setText(question.immagine);
    for (int n = 1; n <= 5; ++n)
        label(answerRow(n)).setText(question.rows[size_t(n - 1)]);
    // Showing the stored value is not the user's change.
    ChkPreferito.setToggleValue(question.preferito, false);
    screen.start(refreshGrid());
}

QString QuestionArea::pictureReference() const
{
    return label(rowImage).text();
}

void QuestionArea::showVerdict(const Verdict &verdict)
{
    for (int i = 0; i < 2; ++i)
        imgRisposta.child(i).setActive(verdict.imgRisposta[size_t(i)]);
    for (int i = 0; i < 3; ++i)
        imgRispostaEs.child(i).setActive(verdict.imgRispostaEs[size_t(i)]);
    background(GridDomanda.child(0)).setColor(colourOf(RowColour::White));
    for (int n = 1; n <= 5; ++n)
        background(answerRow(n)).setColor(colourOf(verdict.rows[size_t(n - 1)]));
}

void QuestionArea::layOut() const
{
    // A row is as tall as its label's text, which is measured when the label is polished; the
    // rows are laid out with the heights of the texts they show now, not of the last frame drawn.
    for (const engine::Widget &row : rows) {
        // A row whose label has no item is passed over.
        if (QQuickItem *text = label(row).item())
            text->ensurePolished();
    }
    scroll.resetScroll();
    GridDomanda.reposition();
}

// Takes four frame ends plus 0.2 s. The rows are hidden by alpha rather than deactivated at first,
// because they must be active to be laid out.
engine::Step QuestionArea::refreshGrid()
{
    const auto eachRow = [this](auto &&action) {
        for (const engine::Widget &row : rows)
            action(row);
    };
    eachRow([this](const engine::Widget &row) {
        label(row).setColor(withAlpha(label(row).color(), 0));
        background(row).setColor(withAlpha(background(row).color(), 0));
    });
    co_await engine::endOfFrame();
    eachRow([](const engine::Widget &row) { row.setActive(true); });
    co_await engine::endOfFrame();
    layOut();
    eachRow([](const engine::Widget &row) {
        row.setActive(false);
        row.setActive(true);
    });
    co_await engine::endOfFrame();
    VerticalScrolBarDomanda.setValue(1);
    co_await engine::endOfFrame();
    VerticalScrolBarDomanda.setValue(0);
    co_await engine::waitSeconds(0.1);
    // An empty label means an unused row: a question with three answers loses rows 4 and 5, and
    // one without a picture reference loses the picture row.
    eachRow([](const engine::Widget &row) {
        if (label(row).text().isEmpty())
            row.setActive(false);
    });
    co_await engine::waitSeconds(0.1);
    eachRow([](const engine::Widget &row) { row.setActive(false); });
    eachRow([](const engine::Widget &row) {
        if (!label(row).text().isEmpty())
            row.setActive(true);
    });
    // Laid out again now that the empty rows are gone, and before the alpha returns, so the rows
    // don't visibly jump.
    layOut();
    eachRow([this](const engine::Widget &row) {
        label(row).setColor(withAlpha(label(row).color(), 1));
        // The current colour is read again here, so a verdict shown during the refresh keeps its
        // hue; the background ends at about 0.59 opacity.
        background(row).setColor(withAlpha(background(row).color(), 150.0 / 255));
    });
}

} // namespace quiz
