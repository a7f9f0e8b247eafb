// The quiz menu offscreen on the virtual clock, over real battery files, tapped through the
// window.
#include "QuizMenuScene.h"

using engine::Widget;

TEST_F(QuizMenuScene, Looks)
{
    currentBattery(QStringLiteral("1011"),
                   QStringLiteral("Concorso pubblico per Vigile del fuoco 2022"));
    launch();
    shot(QStringLiteral("menu"));
    tap(QStringLiteral("TuttiQuiz"));
    app().advance(0.4);
    shot(QStringLiteral("prequiz"));
    tap(QStringLiteral("BackPreQuiz"));
    app().advance(0.6);
    tap(QStringLiteral("PerArgomento"));
    app().advance(0.4);
    shot(QStringLiteral("topics"));
    tap(QStringLiteral("Help_Corretti"));
}
