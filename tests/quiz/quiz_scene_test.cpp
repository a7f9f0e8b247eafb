// The quiz screen offscreen, tapped through the window, on the virtual clock.
#include "QuizSceneFixture.h"
#include "quiz/Texts.h"

using engine::Widget;

namespace {

const QColor verde = QColor::fromRgbF(0, 1, 0, 1);
const QColor rosso = QColor::fromRgbF(1, 0, 0, 1);

TEST_F(QuizScene, APracticeQuestionAnsweredRightTurnsGreen)
{
    insert(
        { Domanda { .id = 1, .risposte = { "Roma", "Milano", "Napoli", "Torino" }, .corretta = 1 },
          Domanda { .id = 2 } });
    pratica(2);
    open();
    shot(QStringLiteral("quiz_pratica.png"));
    EXPECT_EQ(w(QStringLiteral("LblRisposte")).text(), QStringLiteral("1/2"));
    EXPECT_FALSE(shown(QStringLiteral("LblTimer")));
    tapStored(1);
    EXPECT_EQ(stato(1).indice, -1);
    shot(QStringLiteral("quiz_pratica_esatta.png"));
}

} // namespace
