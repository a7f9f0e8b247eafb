// The end of a run: the automatic offer, the result button, the hand-in question, the time-out
// message, and what an exam stores and counts, on a real battery file and real preferences.
#include "EndHarness.h"
#include "quiz/end/ClosingSentences.h"
#include "quiz/end/Texts.h"

using namespace quiz::end;

namespace {

class Result : public EndFixture {
protected:
    int rows()
    {
        core::Basedati file(core::NomeDB(batteryId));
        return file.con
            ->query<core::IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM STATISTICHE"))
            .first()
            .Count;
    }
    core::STATISTICHE lastRow()
    {
        core::Basedati file(core::NomeDB(batteryId));
        return file.con
            ->query<core::STATISTICHE>(
                QStringLiteral("SELECT * FROM STATISTICHE ORDER BY data DESC LIMIT 1"))
            .value(0);
    }
    void refuseRows(bool refuse)
    {
        core::Basedati file(core::NomeDB(batteryId));
        file.con->execute(refuse ? QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON "
                                                  "STATISTICHE BEGIN SELECT RAISE(ABORT, 'no'); "
                                                  "END")
                                 : QStringLiteral("DROP TRIGGER refuse"));
    }
    int best() const
    {
        return core::Preferenze::protetto().getInt(core::Pref::MigliorPunteggio.name(), -1);
    }
    int bestTimes() const
    {
        return core::Preferenze::protetto().getInt(core::Pref::MigliorPunteggioVolte.name(), -1);
    }
    void ok()
    {
        end->MessaggioOk();
        advance(QuizMessageBox::attesaChiusura + 0.02);
    }
};

TEST_F(Result, AnExamHandedInIsScoredStoredAndCountedOnce)
{
    // given an exam of 80 questions with 60 answered, 45 right
    fake.set(true, 80, 60, 45);

    // when the result button is pressed
    end->VaiRisultatoQuizEx();

    // then the hand-in question comes first
    EXPECT_EQ(end->TipoMsgBox(), QStringLiteral("quiz"));
    EXPECT_EQ(screen.boxText(),
              QStringLiteral("La simulazione esame non è ancora terminata, "
                             "mancano 20 risposte\n\nconsegnane comunque?"));
    EXPECT_TRUE(screen.boxes.last().dueBottoni);
    EXPECT_FALSE(screen.resultShown);
    EXPECT_EQ(rows(), 0);

    // when it is handed in
    ok();

    // then the figures, one stored row and one more simulation on the battery
    EXPECT_TRUE(fake.handedIn);
    EXPECT_TRUE(screen.resultShown);
    EXPECT_FALSE(screen.boxShown);
    EXPECT_TRUE(screen.examLayout);
    EXPECT_EQ(screen.labels.StatistichePunteggio, QStringLiteral("4,5"));
    EXPECT_EQ(screen.labels.StatisticheDomande_P, QStringLiteral("75"));
    EXPECT_EQ(screen.labels.StatisticheEsatti_P, QStringLiteral("56"));
    EXPECT_EQ(screen.labels.StatisticheErrori, QStringLiteral("15"));
    EXPECT_EQ(screen.labels.StatistichePerce, QStringLiteral("25"));
    EXPECT_EQ(screen.timeTaken, QStringLiteral("2:30"));
    EXPECT_TRUE(messaggiEx().contains(screen.sentence));
    EXPECT_EQ(screen.count(Suono::QuizSuperato), 1);
    EXPECT_FALSE(fake.countdown);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(lastRow().svolti, 60);
    EXPECT_EQ(lastRow().data, QStringLiteral(" 2024/03/07 09:05:41"));
    EXPECT_EQ(plain(core::Pref::SimulazioniEseguite), 1);
    EXPECT_EQ(plain(core::Pref::SchedeEsame), 1);

    // when the result is opened again
    screen.resultShown = false;
    end->VaiRisultatoQuizEx();

    // then the same window, nothing stored or counted again
    EXPECT_TRUE(screen.resultShown);
    EXPECT_EQ(screen.figures, 1);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(plain(core::Pref::SimulazioniEseguite), 1);
    EXPECT_EQ(plain(core::Pref::SchedeEsame), 1);
    EXPECT_EQ(bestTimes(), 1);
}

TEST_F(Result, PracticeShowsNoScoreAndCountsNothingPerBattery)
{
    // given a practice run of 20 questions, all right
    fake.set(false, 20, 20, 20);
    fake.offeredOnce = true;

    // when the result is opened
    end->VaiRisultatoQuizEx();

    // then the practice layout, no row, no counter of the battery
    EXPECT_TRUE(screen.resultShown);
    EXPECT_FALSE(screen.examLayout);
    EXPECT_EQ(screen.labels.StatistichePunteggio, QString());
    EXPECT_EQ(screen.labels.StatisticheEsatti, QStringLiteral("20"));
    EXPECT_FALSE(screen.continueNote); // every question answered
    EXPECT_EQ(screen.count(Suono::QuizSuperato), 0);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(plain(core::Pref::SimulazioniEseguite), 0);
    EXPECT_EQ(plain(core::Pref::SchedeEsame), 0);
}

TEST_F(Result, AnExamWhoseTimeRanOutStoresNothing)
{
    fake.set(true, 80, 30, 20);
    fake.timeOut = true;

    end->VaiRisultatoQuizEx();

    EXPECT_EQ(end->TipoMsgBox(), QStringLiteral("temposcaduto"));
    EXPECT_EQ(screen.boxText(), QStringLiteral("Il tempo è scaduto"));
    EXPECT_FALSE(screen.boxes.last().dueBottoni);
    EXPECT_EQ(screen.sounds, QList { Suono::ApreFinestra });
    EXPECT_FALSE(screen.resultShown);
    EXPECT_EQ(screen.figures, 0);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(plain(core::Pref::SimulazioniEseguite), 0);

    // OK only closes the box
    ok();
    EXPECT_FALSE(screen.boxShown);
    EXPECT_FALSE(screen.resultShown);
}

TEST_F(Result, TimeRunningOutDuringTheHandInQuestionLeavesItsMessageUp)
{
    // given the hand-in question of an unfinished exam
    fake.set(true, 80, 30, 20);
    end->VaiRisultatoQuizEx();
    // when the time runs out before OK
    fake.timeOut = true;
    ok();

    // then the time-out message stays on screen
    EXPECT_EQ(screen.boxText(), QStringLiteral("Il tempo è scaduto"));
    EXPECT_TRUE(screen.boxShown);
    EXPECT_EQ(end->TipoMsgBox(), QStringLiteral("temposcaduto"));
    EXPECT_EQ(rows(), 0);
}

TEST_F(Result, AFailedInsertCountsNothingAndTheNextOpeningStoresOnce)
{
    // given an exam over and a battery file that refuses the row
    fake.set(true, 10, 10, 7);
    refuseRows(true);

    // when the result opens
    end->VaiRisultatoQuiz();

    // then the figures show, but no counter moved and the countdown holds for another try
    EXPECT_TRUE(screen.resultShown);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(plain(core::Pref::SimulazioniEseguite), 0);
    EXPECT_EQ(plain(core::Pref::SchedeEsame), 0);
    EXPECT_TRUE(fake.countdown);
    EXPECT_TRUE(fake.paused);

    // when the file takes rows again and the result opens again
    refuseRows(false);
    end->VaiRisultatoQuiz();

    // then the run is stored and counted once, its best result once
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(plain(core::Pref::SimulazioniEseguite), 1);
    EXPECT_EQ(plain(core::Pref::SchedeEsame), 1);
    EXPECT_FALSE(fake.countdown);
    EXPECT_EQ(best(), 3);
    EXPECT_EQ(bestTimes(), 1);
}

TEST_F(Result, TheBestResultAcrossRuns)
{
    const struct {
        int right; // of 20
        int best;
        int times;
    } runs[] = {
        { 15, 5, 1 }, // the first run stores its result
        { 15, 5, 2 }, // the same result again
        { 13, 5, 2 }, // a worse one changes nothing
        { 17, 3, 1 }, // a better one starts again
    };
    for (const auto &r : runs) {
        newRun();
        fake.set(true, 20, 20, r.right);
        fake.countdown = true;
        end->VaiRisultatoQuiz();
        EXPECT_EQ(best(), r.best) << r.right;
        EXPECT_EQ(bestTimes(), r.times) << r.right;
    }
}

TEST_F(Result, APracticeResultOpenedAgainCountsOnceUnlessTheRunImproved)
{
    // given a practice run of 20 with 15 right, its result opened twice
    fake.set(false, 20, 20, 15);
    fake.offeredOnce = true;
    end->VaiRisultatoQuizEx();
    end->VaiRisultatoQuizEx();
    EXPECT_EQ(best(), 5);
    EXPECT_EQ(bestTimes(), 1);

    // a later run with the same result counts once too
    newRun();
    end->VaiRisultatoQuizEx();
    end->VaiRisultatoQuizEx();
    EXPECT_EQ(bestTimes(), 2);

    // when that run goes on and improves, its better result counts
    fake.run.contaRisposteEsatte = 18;
    end->VaiRisultatoQuizEx();
    EXPECT_EQ(best(), 2);
    EXPECT_EQ(bestTimes(), 1);
}

TEST_F(Result, TheAutomaticOfferAfterTheLastAnswer)
{
    // given the last answer of an exam
    fake.set(true, 10, 10, 6);
    owner->start(end->MostraRisultatiQuiz());

    // then 0.7 s later the offer, the countdown held
    advance(0.68);
    EXPECT_TRUE(screen.boxes.isEmpty());
    advance(0.04);
    ASSERT_EQ(screen.boxes.size(), 1);
    EXPECT_EQ(screen.boxText(), QStringLiteral("Vuoi Vedere i risultati dei Quiz?"));
    EXPECT_TRUE(screen.boxes.last().dueBottoni);
    EXPECT_EQ(screen.boxes.last().immagine, BoxPicture::Nessuna);
    EXPECT_EQ(end->TipoMsgBox(), QStringLiteral("mostraquiz"));
    EXPECT_TRUE(fake.paused);
    EXPECT_EQ(screen.sounds, QList { Suono::ApreFinestra });

    // when it is accepted: 10 more towards the review request, the result once the box closed
    end->MessaggioOk();
    EXPECT_EQ(state->ContRichiestaFb, 10);
    EXPECT_EQ(core::Preferenze::getInt(core::Pref::ContRichiestaFb), 10);
    EXPECT_EQ(screen.sounds.last(), Suono::ChiudeFinestra);
    EXPECT_FALSE(screen.resultShown);
    advance(QuizMessageBox::attesaChiusura + 0.02);
    EXPECT_FALSE(screen.boxShown);
    EXPECT_TRUE(screen.resultShown);
    EXPECT_FALSE(end->flagApriQuiz);
    EXPECT_EQ(rows(), 1);
}

TEST_F(Result, TheOfferDeclinedOnlyClosesTheBox)
{
    fake.set(false, 10, 10, 6);
    owner->start(end->MostraRisultatiQuiz());
    advance(0.75);
    EXPECT_FALSE(fake.paused); // practice: the countdown is not held

    end->MessaggioAnnulla();
    advance(1);

    EXPECT_FALSE(screen.boxShown);
    EXPECT_FALSE(screen.resultShown);
    EXPECT_EQ(state->ContRichiestaFb, 0);
    EXPECT_EQ(screen.sounds.last(), Suono::ChiudeFinestra);
}

TEST_F(Result, ThePracticeResultButton)
{
    // given a practice run with nothing answered
    fake.set(false, 30, 0, 0);
    end->VaiRisultatoQuizEx();
    EXPECT_EQ(screen.boxText(), QStringLiteral("Non è stato eseguito nessun quiz"));
    EXPECT_FALSE(screen.boxes.last().dueBottoni);
    EXPECT_EQ(screen.sounds.last(), Suono::Errore);
    ok();

    // given some answers: the question with the score picture
    fake.set(false, 30, 12, 9);
    end->VaiRisultatoQuizEx();
    EXPECT_EQ(screen.boxText(), QStringLiteral("Vuoi Vedere i risultati dei quiz?"));
    EXPECT_EQ(screen.boxes.last().immagine, BoxPicture::Punti);
    EXPECT_TRUE(screen.boxes.last().dueBottoni);
    EXPECT_FALSE(screen.resultShown);

    // when it is confirmed, the result; later presses show it at once
    ok();
    EXPECT_TRUE(fake.dontAsk);
    EXPECT_TRUE(screen.resultShown);
    EXPECT_TRUE(screen.continueNote);
    const int boxes = int(screen.boxes.size());
    screen.resultShown = false;
    end->VaiRisultatoQuizEx();
    EXPECT_TRUE(screen.resultShown);
    EXPECT_EQ(screen.boxes.size(), boxes);
    EXPECT_EQ(screen.figures, 2); // practice recomputes
}

TEST_F(Result, TheResultWindowClosesHalfASecondAfterItsAnimation)
{
    fake.set(false, 10, 10, 10);
    fake.offeredOnce = true;
    end->VaiRisultatoQuizEx();

    end->chiudiEsito();
    EXPECT_EQ(screen.resultCloses, 1);
    advance(0.48);
    EXPECT_TRUE(screen.resultShown);
    advance(0.04);
    EXPECT_FALSE(screen.resultShown);
}

} // namespace
