// What each launcher writes into the state the quiz screen reads.
#include "CoreFixture.h"
#include "core/Preferences.h"
#include "quizmenu/HandOver.h"

using namespace quizmenu;

namespace {
// Gives the suite its own name and takes the state from CoreFixture.
class HandOver : public CoreFixture { };

// Distinct numbers, so a launcher that takes another counter's number shows.
const Counts shown { 3, 5, 7, 11, 40, 14, 2 };
} // namespace

TEST_F(HandOver, EachPracticeModeHandsOverItsFilterAndItsCounter)
{
    struct Case {
        const char *action;
        const char *filter;
        int size;
    };
    const Case cases[] = {
        { "ApreQuiz_da_Svolgere", " ifnull(INDICE, '') = ''", shown.quizNonEff },
        { "ApreQuiz_Errati", " INDICE = -2 ", shown.quizErrati },
        { "ApreQuiz_Esatti_Ripasso", " INDICE = -1 ", shown.quizRipasso },
        { "ApreQuiz_Esatti_2Ripasso", " INDICE = -11 ", shown.quiz2Ripasso },
        { "ApreQuiz_Esatti_Confermati", " INDICE = -111 ", shown.quizEsatti },
        { "ApreQuiz_Tutti", "", shown.quizTutti },
        { "ApreQuiz_Preferiti", " PREFERITO=1 ", shown.quizPreferito },
    };
    // A mode added to practiceModes without a case here stops the test at this point.
    ASSERT_EQ(std::size(cases), practiceModes.size());
    for (const Case &c : cases) {
        // Finds the mode by its action, so the order of practiceModes does not matter. The
        // string_view makes this a comparison of characters; two const char pointers would compare
        // addresses.
        const auto mode
            = std::find_if(practiceModes.begin(), practiceModes.end(), [&](const PracticeMode &m) {
                  return std::string_view(m.action) == c.action;
              });
        ASSERT_NE(mode, practiceModes.end()) << c.action;
        // given: an earlier exam and a topic choice in reading mode
        state->InSimulaEsame = true;
        state->StrIdArgomento = { QStringLiteral("MAT"), QStringLiteral("STO") };
        state->ModalitaLettura = true;

        EXPECT_TRUE(handOverPractice(*state, *mode, shown)) << c.action;

        EXPECT_EQ(state->StrFiltroModalita, QString::fromLatin1(c.filter)) << c.action;
        EXPECT_EQ(state->NrDomandeQuiz, c.size) << c.action;
        // A practice run must drop the exam flag left behind, but keep the topic choice and the
        // reading mode, which belong to the run being opened.
        EXPECT_FALSE(state->InSimulaEsame) << c.action;
        EXPECT_EQ(state->StrIdArgomento,
                  (QStringList { QStringLiteral("MAT"), QStringLiteral("STO") }))
            << c.action;
        EXPECT_TRUE(state->ModalitaLettura) << c.action;
    }
}

TEST_F(HandOver, AModeWithNoQuestionsDoesNotOpen)
{
    for (const PracticeMode &mode : practiceModes) {
        Counts none;
        // mode.count is a pointer to member, so this empties exactly the counter that the mode
        // reads. The false that comes back is the sign not to open the quiz screen.
        none.*mode.count = 0;
        EXPECT_FALSE(handOverPractice(*state, mode, none)) << mode.action;
    }
}

TEST_F(HandOver, TheExamCoversTheWholeBatteryAtTheStoredSizeAndCanBeAnswered)
{
    struct Case {
        std::optional<int> stored;
        int size;
    };
    const Case cases[]
        = { { std::nullopt, core::GlobalGen::defaultNrDomandeQuiz_Def }, { 30, 30 } };
    // The case without a stored size has to run first, because setInt leaves 30 in the preferences
    // for whatever follows.
    for (const Case &c : cases) {
        if (c.stored)
            core::Preferenze::setInt(core::Pref::DomandeQuiz, *c.stored);
        // These fields start with values the exam must replace; an untouched filter or topic list
        // would narrow the exam to a part of the battery.
        state->StrFiltroModalita = QStringLiteral(" INDICE = -2 ");
        state->StrIdArgomento = { QStringLiteral("MAT") };
        state->ModalitaLettura = true; // chosen earlier in the visit
        state->NrDomandeQuiz = 7;

        handOverExam(*state);

        EXPECT_EQ(state->NrDomandeQuiz, c.size);
        EXPECT_EQ(state->StrFiltroModalita, QString());
        EXPECT_TRUE(state->StrIdArgomento.isEmpty());
        EXPECT_TRUE(state->InSimulaEsame);
        EXPECT_FALSE(state->ModalitaLettura);
    }
}
