// A quiz run without a scene: the first question, judging along the ladder, the answer order,
// next and previous, the review walk, on real battery files.
#include "LogCapture.h"
#include "QuizFixture.h"
#include "engine/Random.h"
#include "quiz/QuizRun.h"
#include "quiz/Texts.h"

#include <QFile>
#include <memory>

using namespace quiz;

namespace {

// Fixture for runs on a real battery file, with a recording screen in place of the window. The
// screen, the generator and the timer state are handed to the run and shared with the test, so
// they are declared before run and outlive it.
class Run : public QuizFixture {
protected:
    // A run as the quiz menu opens it; practice of every question unless told otherwise.
    QuizRun &open(HandOver h = {})
    {
        // A count of 0 stands for the whole battery. The condition "1" holds for every row, so
        // count() returns them all, which needs a readable battery file.
        if (h.NrDomandeQuiz == 0)
            h.NrDomandeQuiz = count(QStringLiteral("1"));
        // The position in this list is the index of the counters per subject: MAT is 0 and STO is
        // 1.
        if (h.Materie.isEmpty())
            h.Materie = { QStringLiteral("MAT"), QStringLiteral("STO") };
        h.Last_Id_Concorso = idBatteria;
        h.ParolaQ = ParolaQ;
        // Clears what an earlier run recorded, so after a second open() the sounds, messages and
        // offers belong to the new run alone.
        screen = RecordingScreen {};
        // The generator is not seeded again, so opening the same battery twice may show another
        // order. Tests therefore look rows up and don't assume them.
        run = std::make_unique<QuizRun>(h, screen, random, timer);
        // Filled in after the run is built but before start(). Tests later change this same object
        // to stop the countdown under a living run.
        timer = TimerState { .Enable = true, .Pause = false, .Minutes = 60 };
        run->start();
        return *run;
    }
    static HandOver esame(int n)
    {
        HandOver h;
        h.InSimulaEsame = true;
        h.NrDomandeQuiz = n;
        return h;
    }
    // The row on screen of a stored answer (1 … 5) of the question on screen.
    int rowOf(int stored) const
    {
        // Returns 0 when the answer is not on screen. Callers that subtract 1 to index the verdict
        // rows need an answer that is shown.
        for (int row = 1; row <= 5; ++row)
            if (run->layout().storedOfRow(row) == stored)
                return row;
        return 0;
    }
    // Is 0 when no question is shown or when its corretta names no offered answer.
    int rightRow() const { return run->RecordCorretta; }
    // Picks row 1, or row 2 when row 1 is the right one. Both rows hold an answer whenever at
    // least two are offered, so the tap is never on an empty row then.
    int wrongRow() const { return rightRow() == 1 ? 2 : 1; }

    // A fixed seed makes the shuffles the same each time the tests run.
    engine::Random random { 42 };
    TimerState timer;
    RecordingScreen screen;
    std::unique_ptr<QuizRun> run;
};

TEST_F(Run, APracticeRunShowsTheFirstQuestionWithItsAnswersShuffled)
{
    insert({ Domanda { .id = 4,
                       .risposte = { "Roma", "Milano", "Napoli", "Torino" },
                       .corretta = 3,
                       .preferito = 1 },
             Domanda { .id = 8 } });
    QuizRun &r = open();
    ASSERT_EQ(screen.questions.size(), 1);
    const ShownQuestion &q = screen.current();
    EXPECT_EQ(q.id, 4);
    EXPECT_EQ(q.testo, QStringLiteral("Domanda 4?"));
    EXPECT_TRUE(q.preferito);
    EXPECT_EQ(screen.position, QStringLiteral("1/2"));
    // Only four answers are offered, and the sort removes the shuffled order from the comparison.
    QStringList shown(q.rows.begin(), q.rows.begin() + 4);
    shown.sort();
    EXPECT_EQ(shown, (QStringList { "Milano", "Napoli", "Roma", "Torino" }));
    EXPECT_EQ(q.rows[4], QString());
    // Corretta is 3 in the file, but RecordCorretta is the row on screen. The text found there
    // must be that of stored answer 3.
    EXPECT_EQ(q.rows[size_t(r.RecordCorretta - 1)], QStringLiteral("Napoli"));
    // TemV2 keeps the stored order, whatever rows the shuffle gave.
    EXPECT_EQ(r.TemV2, (QStringList { "Roma", "Milano", "Napoli", "Torino" }));
    // The code of the drawn order is kept by position, and 0 would mean the stored order.
    EXPECT_NE(r.VettorePosD[0], 0);
    EXPECT_EQ(screen.verdict, Verdict {});
}

TEST_F(Run, ARightAnswerClimbsAndAWrongOneFalls)
{
    insert({ Domanda { .id = 1, .idmateria = QStringLiteral("STO"), .corretta = 2 } });
    open();
    // stored answer 2 is right; it is stored by its stored number whatever row shows it
    run->ButtonRisposta(rowOf(2));
    EXPECT_EQ(stato(1).indice, -1);
    EXPECT_EQ(stato(1).selezionato, 2);
    EXPECT_EQ(run->contaRisposteEsatte, 1);
    EXPECT_EQ(run->contaRisposteCon, 0);
    // The only question belongs to STO, so index 1 moves and index 0 stays.
    EXPECT_EQ(run->esattiPerMat, (QList<int> { 0, 1 }));
    EXPECT_EQ(run->fattiPerMat, (QList<int> { 0, 1 }));
    EXPECT_EQ(screen.sounds, QList<Sound> { Sound::SuonoOK });
    EXPECT_EQ(screen.verdict.imgRisposta, (std::array<bool, 2> { true, false }));
    EXPECT_EQ(screen.verdict.rows[size_t(rowOf(2) - 1)], RowColour::Green);

    // A new run starts its counters at zero, while the level -1 written by the run before is still
    // in the file.
    open();
    run->ButtonRisposta(rowOf(3));
    // One wrong answer drops the question to -2, and the choice is saved as stored answer 3, not
    // as the row tapped.
    EXPECT_EQ(stato(1).indice, -2);
    EXPECT_EQ(stato(1).selezionato, 3);
    EXPECT_EQ(screen.sounds, QList<Sound> { Sound::SuonoFatto });
    EXPECT_EQ(screen.verdict.imgRisposta, (std::array<bool, 2> { false, true }));
    EXPECT_EQ(screen.verdict.rows[size_t(rowOf(3) - 1)], RowColour::Red);
    EXPECT_EQ(screen.verdict.rows[size_t(rowOf(2) - 1)], RowColour::Green);
    EXPECT_EQ(run->esattiPerMat, (QList<int> { 0, 0 }));
    EXPECT_EQ(run->fattiPerMat, (QList<int> { 0, 1 }));

    // A right answer after a wrong one starts the ladder again at -1.
    open();
    run->ButtonRisposta(rowOf(2));
    EXPECT_EQ(stato(1).indice, -1);
}

TEST_F(Run, RightAnswersInFourRunsGoUpTheLadderAndStayAtTheTop)
{
    insert({ Domanda { .id = 1 } });
    struct Step {
        int level;
        int con;
        int con2;
    } steps[] = { { -1, 0, 0 }, { -11, 1, 0 }, { -111, 0, 1 }, { -111, 0, 0 } };
    // A question can be answered once per run, so each rung needs a new run, and only the file
    // carries the level across. The two counters show a 1 just in the run that made the step: the
    // second for con, the third for con2.
    for (const Step &s : steps) {
        open();
        run->ButtonRisposta(rightRow());
        EXPECT_EQ(stato(1).indice, s.level);
        EXPECT_EQ(run->contaRisposteCon, s.con);
        EXPECT_EQ(run->contaRisposteCon2, s.con2);
    }
}

TEST_F(Run, AQuestionIsAnsweredOncePerRun)
{
    insert({ Domanda { .id = 1 }, Domanda { .id = 2 } });
    open();
    run->ButtonRisposta(rightRow());
    // A copy, because the second tap would otherwise be compared with the same object it might
    // have changed.
    const Verdict after = screen.verdict;
    run->ButtonRisposta(wrongRow());
    // The second tap is a wrong one, so if it were judged the level would fall to -2 and the error
    // count would rise.
    EXPECT_EQ(stato(1).indice, -1);
    EXPECT_EQ(run->contaRisposte, 1);
    EXPECT_EQ(run->CountError, 0);
    EXPECT_EQ(screen.verdict, after);
}

TEST_F(Run, TheLastAnswerOffersTheResultsOnce)
{
    insert(series(2));
    open();
    run->ButtonRisposta(rightRow());
    EXPECT_EQ(screen.offers, 0);
    // Answering doesn't move the run on by itself; the next question has to be asked for.
    run->CaricaRecordSuccessivo();
    run->ButtonRisposta(wrongRow());
    EXPECT_EQ(screen.offers, 1);
    EXPECT_EQ(screen.answersGiven, 2);
    EXPECT_TRUE(run->MostaUnaVolta);
    // Going back to an answered question and tapping again must not bring the offer up a second
    // time.
    run->CaricaRecordPrecedente();
    run->ButtonRisposta(rightRow());
    EXPECT_EQ(screen.offers, 1);
}

TEST_F(Run, TheCountersHoldTheLastAnswerWhenTheResultsAreOffered)
{
    insert({ Domanda { .id = 1, .idmateria = QStringLiteral("STO") } });
    open();
    // -1 is a value the counters don't take, so a callback that is not called can't pass for a
    // correct one.
    int esatte = -1;
    int perMateria = -1;
    // Reads the counters at the moment of the offer. If the run offered the results before
    // counting the last answer, both would still be 0 here.
    screen.onOffer = [&] {
        esatte = run->contaRisposteEsatte;
        perMateria = run->esattiPerMat[1];
    };
    run->ButtonRisposta(rightRow());
    EXPECT_EQ(screen.offers, 1);
    EXPECT_EQ(esatte, 1);
    EXPECT_EQ(perMateria, 1);
}

TEST_F(Run, ASubjectOutsideTheListMovesNoSubjectCounter)
{
    // GEO is not among the subjects of the run, so there is no index for it. The answer must still
    // count in the total.
    insert({ Domanda { .id = 1, .idmateria = QStringLiteral("GEO") } });
    open();
    run->ButtonRisposta(rightRow());
    EXPECT_EQ(run->esattiPerMat, (QList<int> { 0, 0 }));
    EXPECT_EQ(run->fattiPerMat, (QList<int> { 0, 0 }));
    EXPECT_EQ(run->contaRisposteEsatte, 1);
}

TEST_F(Run, ARunningExamRecordsWithoutAVerdictAndShowsItAfterTheEnd)
{
    insert(series(3));
    open(esame(3));
    run->ButtonRisposta(rightRow());
    // The third flag only says that an answer was given. The first two, right and wrong, stay off
    // while the exam runs.
    EXPECT_EQ(screen.verdict.imgRispostaEs, (std::array<bool, 3> { false, false, true }));
    EXPECT_EQ(screen.verdict.imgRisposta, (std::array<bool, 2> { false, false }));
    // Counts the grey rows. Exactly one, the row tapped, may be marked, and a green one would give
    // the solution away.
    int grey = 0;
    for (RowColour c : screen.verdict.rows) {
        EXPECT_NE(c, RowColour::Green);
        grey += c == RowColour::Grey;
    }
    EXPECT_EQ(grey, 1);
    EXPECT_TRUE(screen.sounds.isEmpty()); // a right answer is silent in an exam
    run->CaricaRecordSuccessivo();
    run->ButtonRisposta(wrongRow());
    // The list holds this one sound only, which confirms that the right answer before it added
    // none.
    EXPECT_EQ(screen.sounds, QList<Sound> { Sound::SuonoFatto });

    // when the run has ended (the countdown stopped) a redraw shows the verdict
    timer.Enable = false;
    // The verdict is worked out when a question is shown, so stopping the countdown changes
    // nothing until the run moves to another one.
    run->CaricaRecordPrecedente();
    EXPECT_EQ(screen.verdict.imgRispostaEs, (std::array<bool, 3> { true, false, false }));
    EXPECT_EQ(screen.verdict.rows[size_t(rightRow() - 1)], RowColour::Green);
    run->CaricaRecordSuccessivo();
    EXPECT_EQ(screen.verdict.imgRispostaEs, (std::array<bool, 3> { false, true, false }));
    EXPECT_EQ(screen.verdict.rows[size_t(rightRow() - 1)], RowColour::Green);
    EXPECT_EQ(screen.verdict.rows[size_t(wrongRow() - 1)], RowColour::Red);
}

TEST_F(Run, TheExamCountdownHoldsWithTheLastAnswer)
{
    insert(series(2));
    open(esame(2));
    // Row 1 may be right or wrong here, since the hold depends only on how many answers were
    // given.
    run->ButtonRisposta(1);
    EXPECT_FALSE(timer.Pause);
    run->CaricaRecordSuccessivo();
    run->ButtonRisposta(1);
    EXPECT_TRUE(timer.Pause);
    EXPECT_EQ(screen.offers, 1);
}

TEST_F(Run, NoAnswerAfterTheTimeOrAHandInOrInReadingMode)
{
    insert(series(2));
    open(esame(2));
    run->TimeZero();
    run->ButtonRisposta(1);
    // The time-out and the refused tap produce one message between them.
    EXPECT_EQ(screen.messages, QStringList { texts::tempoScaduto });
    EXPECT_EQ(run->contaRisposte, 0);

    open(esame(2));
    // After a hand-in the answers are closed even though the countdown state still says running.
    run->consegnareComunque = true;
    run->ButtonRisposta(1);
    EXPECT_EQ(run->contaRisposte, 0);

    HandOver lettura;
    lettura.ModalitaLettura = true;
    open(lettura);
    run->ButtonRisposta(1);
    EXPECT_EQ(run->contaRisposte, 0);
    // Covers all three runs, which share one battery file: none of the refused taps may have
    // written a level.
    EXPECT_EQ(count(QStringLiteral("indice IS NOT NULL")), 0);
    EXPECT_TRUE(screen.messages.isEmpty());
}

TEST_F(Run, InPracticeTheTimeOutAloneRefusesNothing)
{
    insert(series(1));
    open();
    // The same call closes an exam, but a practice run goes on accepting answers.
    run->TimeZero();
    run->ButtonRisposta(rightRow());
    EXPECT_EQ(run->contaRisposte, 1);
}

TEST_F(Run, NoTapIsJudgedWhileNoQuestionIsShown)
{
    // an empty filter result
    insert({ Domanda { .id = 1, .indice = -1 } });
    HandOver errati;
    errati.StrFiltroModalita = QStringLiteral(" INDICE = -2 ");
    // Set by hand because open() would replace 0 with the size of the whole battery. The only
    // question has level -1, so the filter finds nothing to show.
    errati.NrDomandeQuiz = 1;
    open(errati);
    EXPECT_TRUE(screen.questions.isEmpty());
    // Tries all the rows, since with no question there is no right row and a tap could be taken
    // for a wrong answer.
    for (int row = 1; row <= 5; ++row)
        run->ButtonRisposta(row);
    EXPECT_EQ(run->contaRisposte, 0);
    EXPECT_EQ(run->CountError, 0);
    EXPECT_EQ(stato(1).indice, -1);
    EXPECT_TRUE(screen.sounds.isEmpty());
}

TEST_F(Run, AShortExamEndsAtItsLastQuestionAndAnswersNothingMore)
{
    insert(series(2));
    open(esame(5));
    // The battery has two questions for an exam of five, so positions 3 to 5 hold id 0.
    EXPECT_EQ(run->VettoreR.mid(2), QList<int>(3, 0));
    run->ButtonRisposta(1);
    run->CaricaRecordSuccessivo();
    run->ButtonRisposta(1);
    run->CaricaRecordSuccessivo(); // position 3 holds no question
    // The step to an empty position is not taken: the run stays on question 2, while the label
    // still counts out of 5.
    EXPECT_EQ(run->CountRecord, 2);
    EXPECT_EQ(screen.position, QStringLiteral("2/5"));
    // Question 2 has its answer already, so this tap is refused as well.
    run->ButtonRisposta(2);
    EXPECT_EQ(run->contaRisposte, 2);
    EXPECT_EQ(count(QStringLiteral("indice IS NOT NULL")), 2);
}

TEST_F(Run, PracticeWalksTheFrontierAndComesBackByStoredIds)
{
    insert({ Domanda { .id = 10, .indice = -2 }, Domanda { .id = 15, .indice = -1 },
             Domanda { .id = 20, .indice = -2 }, Domanda { .id = 30, .indice = -2 } });
    HandOver errati;
    errati.StrFiltroModalita = QStringLiteral(" INDICE = -2 ");
    // Three questions have level -2 at the start. This total stays at 3 even when an answer takes
    // one of them out of the filter.
    errati.NrDomandeQuiz = 3;
    open(errati);
    EXPECT_EQ(screen.current().id, 10);
    run->ButtonRisposta(rightRow()); // 10 no longer matches the mode
    // At the end of the walked part the run searches for the next matching id above the current
    // one, so 15 with its level -1 is passed over.
    run->CaricaRecordSuccessivo();
    EXPECT_EQ(screen.current().id, 20);
    run->CaricaRecordSuccessivo();
    EXPECT_EQ(screen.current().id, 30);
    EXPECT_EQ(screen.position, QStringLiteral("3/3"));
    // The number of questions drawn so far shows whether a step past the last one draws anything
    // again.
    const int shown = int(screen.questions.size());
    run->CaricaRecordSuccessivo();
    EXPECT_EQ(screen.questions.size(), shown);
    run->CaricaRecordPrecedente();
    EXPECT_EQ(screen.current().id, 20);
    // Question 10 now has level -1 and the filter would no longer find it, so going back has to
    // use the ids already walked.
    run->CaricaRecordPrecedente();
    EXPECT_EQ(screen.current().id, 10);
    run->CaricaRecordPrecedente(); // nothing before the first
    EXPECT_EQ(screen.current().id, 10);
    run->CaricaRecordSuccessivo();
    EXPECT_EQ(screen.current().id, 20);
    // Walking forward again over known positions adds nothing, so the furthest position and the
    // list of ids are unchanged.
    EXPECT_EQ(run->MaxRecord, 3);
    EXPECT_EQ(run->VettoreR, (QList<int> { 10, 20, 30 }));
}

TEST_F(Run, PracticeOfTwoSubjectsWalksOnlyThoseSubjects)
{
    insert({ Domanda { .id = 1, .idmateria = QStringLiteral("GEO") },
             Domanda { .id = 2, .idmateria = QStringLiteral("STO") },
             Domanda { .id = 3, .idmateria = QStringLiteral("GEO") },
             Domanda { .id = 4, .idmateria = QStringLiteral("MAT") },
             Domanda { .id = 5, .idmateria = QStringLiteral("STO") } });
    HandOver h;
    // The subjects are given as STO, MAT, but the walk follows the ids: 2 is STO, 4 is MAT and 5
    // is STO.
    h.StrIdArgomento = { QStringLiteral("STO"), QStringLiteral("MAT") };
    h.NrDomandeQuiz = 3;
    open(h);
    QList<int> walked { screen.current().id };
    // Two steps reach the last question and the other two stay there, hence the repeated 5.
    for (int i = 0; i < 4; ++i) {
        run->CaricaRecordSuccessivo();
        walked.append(screen.current().id);
    }
    EXPECT_EQ(walked, (QList<int> { 2, 4, 5, 5, 5 }));
}

TEST_F(Run, AnExamWalksItsDrawInOrder)
{
    insert(series(20));
    open(esame(5));
    const QList<int> drawn = run->VettoreR;
    ASSERT_EQ(drawn.size(), 5);
    QList<int> walked { screen.current().id };
    // Six steps for five questions, so the run is also pushed past its end. The comparison below
    // drops the repeats this causes.
    for (int i = 0; i < 6; ++i) {
        run->CaricaRecordSuccessivo();
        if (screen.current().id != walked.last())
            walked.append(screen.current().id);
    }
    EXPECT_EQ(walked, drawn);
    EXPECT_EQ(run->CountRecord, 5);
}

TEST_F(Run, ComingBackShowsTheSameOrder)
{
    insert({ Domanda { .id = 1, .risposte = { "a", "b", "c", "d", "e" }, .corretta = 5 },
             Domanda { .id = 2, .risposte = { "f", "g", "h", "i" }, .corretta = 2 } });
    open();
    // Copied by value, as the screen shows two more questions before the comparison.
    const auto first = screen.current().rows;
    const int corretta = run->RecordCorretta;
    run->CaricaRecordSuccessivo();
    run->CaricaRecordPrecedente();
    // The order is replayed from its kept code. A new shuffle would move the answers away from the
    // rows the user saw.
    EXPECT_EQ(screen.current().rows, first);
    EXPECT_EQ(run->RecordCorretta, corretta);
}

TEST_F(Run, AFewerAnswersQuestionClearsTheRowsAndTemV2OfTheOneBefore)
{
    insert({ Domanda { .id = 1, .risposte = { "a", "b", "c", "d", "e" } },
             Domanda { .id = 2, .risposte = { "f", "g", "h" } } });
    open();
    // The five answers of the first question are what could be left over on rows 4 and 5 after the
    // step.
    EXPECT_EQ(run->TemV2.size(), 5);
    run->CaricaRecordSuccessivo();
    EXPECT_EQ(run->TemV2, (QStringList { "f", "g", "h" }));
    EXPECT_EQ(screen.current().rows[3], QString());
    EXPECT_EQ(screen.current().rows[4], QString());
    // Rows 4 and 5 hold no answer of this question, so taps there count neither as right nor as
    // wrong.
    run->ButtonRisposta(4);
    run->ButtonRisposta(5);
    EXPECT_EQ(run->contaRisposte, 0);
}

TEST_F(Run, TwoAnswersWithTheSameTextAreStoredByTheirOwnNumber)
{
    insert({ Domanda {
        .id = 1, .risposte = { "Nessuna", "Vero", "Nessuna", "Falso" }, .corretta = 3 } });
    open();
    const int rowOfFirst = rowOf(1);
    // Both answers read "Nessuna", yet each must have its own row for the checks below to mean
    // anything.
    ASSERT_NE(rowOfFirst, rowOf(3));
    run->ButtonRisposta(rowOfFirst); // wrong, though its text is the right one's
    EXPECT_EQ(stato(1).indice, -2);
    // The number saved is that of the tapped answer, 1, although answer 3 has the same text and is
    // the right one.
    EXPECT_EQ(stato(1).selezionato, 1);
    EXPECT_EQ(screen.verdict.rows[size_t(rowOf(3) - 1)], RowColour::Green);
    EXPECT_EQ(screen.verdict.rows[size_t(rowOfFirst - 1)], RowColour::Red);
}

TEST_F(Run, ACorrettaWithoutItsAnswerIsLoggedShownAsStoredAndNeverRight)
{
    // Four ways for corretta to miss: 4 with three answers, 5 behind an empty fourth, 0, and 6
    // with five answers.
    const Domanda cases[] = {
        { .id = 7, .risposte = { "a", "b", "c" }, .corretta = 4 },
        { .id = 8, .risposte = { "a", "b", "c", "", "e" }, .corretta = 5 },
        { .id = 9, .risposte = { "a", "b", "c", "d" }, .corretta = 0 },
        { .id = 10, .risposte = { "a", "b", "c", "d", "e" }, .corretta = 6 },
    };
    for (const Domanda &d : cases) {
        // Empties the table so that the case at hand is the only question and therefore the first
        // one shown.
        db().execute(QStringLiteral("DELETE FROM RISPOSTE"));
        insert({ d });
        // Has to exist before open(), because the message is written while the question is being
        // shown.
        LogCapture log;
        open();
        bool logged = false;
        for (const QString &line : log.lines())
            logged |= line.startsWith(QStringLiteral("Question %1 ").arg(d.id));
        EXPECT_TRUE(logged) << d.id;
        // Rows 1 and 3 hold the first and third stored answers, which shows that such a question
        // is not shuffled.
        EXPECT_EQ(screen.current().rows[0], QStringLiteral("a"));
        EXPECT_EQ(screen.current().rows[2], QStringLiteral("c"));
        EXPECT_EQ(run->RecordCorretta, 0);
        run->ButtonRisposta(1);
        // The answer is still accepted and saved as wrong, and no row turns green since there is
        // no right one to point at.
        EXPECT_EQ(stato(d.id).indice, -2);
        for (RowColour c : screen.verdict.rows)
            EXPECT_NE(c, RowColour::Green) << d.id;
    }
}

TEST_F(Run, ReadingModeShowsTheStoredOrderWithTheRightAnswerAndTheLastChoice)
{
    insert({ Domanda { .id = 1, .risposte = { "a", "b", "c", "d" }, .corretta = 3 },
             Domanda { .id = 2, .corretta = 2, .selezionato = 1 } });
    HandOver lettura;
    lettura.ModalitaLettura = true;
    open(lettura);
    EXPECT_EQ(screen.current().rows[0], QStringLiteral("a"));
    EXPECT_EQ(screen.current().rows[3], QStringLiteral("d"));
    // The right answer is green without a tap, and in reading mode its row equals its stored
    // number, 3.
    EXPECT_EQ(screen.verdict.rows[2], RowColour::Green);
    // This question has no saved choice, so no row is marked wrong and no result picture appears.
    EXPECT_EQ(screen.verdict.rows[0], RowColour::White);
    EXPECT_EQ(screen.verdict.imgRisposta, (std::array<bool, 2> { false, false }));
    EXPECT_EQ(screen.verdict.imgRispostaEs, (std::array<bool, 3> { false, false, false }));
    run->CaricaRecordSuccessivo();
    // The saved choice is 1 and corretta is 2, so row 1 is red, row 2 is green and the wrong
    // picture is on.
    EXPECT_EQ(screen.verdict.rows[0], RowColour::Red);
    EXPECT_EQ(screen.verdict.rows[1], RowColour::Green);
    EXPECT_EQ(screen.verdict.imgRisposta, (std::array<bool, 2> { false, true }));
}

TEST_F(Run, TheReviewWalksTheWrongAnswersOnly)
{
    insert(series(4));
    open();
    QList<int> wrongIds;
    QList<int> wrongRows;
    for (int i = 0; i < 4; ++i) {
        // The second and fourth questions are answered wrongly. Id and row are noted before the
        // tap, as the expected content of the two error lists.
        if (i == 1 || i == 3) {
            wrongIds.append(run->RecordId);
            wrongRows.append(wrongRow());
            run->ButtonRisposta(wrongRow());
        } else {
            run->ButtonRisposta(rightRow());
        }
        // The step after the fourth question has nowhere to go and leaves the run on it.
        run->CaricaRecordSuccessivo();
    }
    EXPECT_EQ(run->VettoreErr, wrongIds);
    // This list holds the rows tapped on screen, not the stored answer numbers.
    EXPECT_EQ(run->VettoreErrSel, wrongRows);
    EXPECT_EQ(run->CountError, 2);

    // Asked before the review starts, because it is the check that refuses a review with nothing
    // in it.
    ASSERT_TRUE(run->hasErrorsToReview());
    run->startReview();
    EXPECT_TRUE(run->visualizzaSoloErr);
    EXPECT_FALSE(screen.answersLabel);
    EXPECT_EQ(screen.current().id, wrongIds[0]);
    // The position now counts within the two errors, not within the four questions.
    EXPECT_EQ(screen.position, QStringLiteral("1/2"));
    // The order of the answers is replayed, so the red mark falls on the same row that was tapped
    // during the run.
    EXPECT_EQ(screen.verdict.rows[size_t(wrongRows[0] - 1)], RowColour::Red);
    EXPECT_EQ(screen.verdict.imgRisposta, (std::array<bool, 2> { false, true }));
    run->ButtonRisposta(rightRow()); // no answer in the review
    EXPECT_EQ(run->contaRisposte, 4);
    // The review has its own ends: a step back from the first error or forward from the last stays
    // where it is.
    run->CaricaRecordPrecedente();
    EXPECT_EQ(screen.current().id, wrongIds[0]);
    run->CaricaRecordSuccessivo();
    EXPECT_EQ(screen.current().id, wrongIds[1]);
    EXPECT_EQ(screen.position, QStringLiteral("2/2"));
    run->CaricaRecordSuccessivo();
    EXPECT_EQ(screen.current().id, wrongIds[1]);

    // back over all the answers of a practice run
    run->reviewAllAnswers();
    EXPECT_FALSE(run->visualizzaSoloErr);
    EXPECT_TRUE(screen.answersLabel);
    // Leaving the review returns to position 1 and to the count of all questions.
    EXPECT_EQ(run->CountRecord, 1);
    EXPECT_EQ(screen.current().id, 1);
}

TEST_F(Run, AReviewWithoutErrorsIsRefusedWithItsMessage)
{
    insert(series(1));
    open();
    run->ButtonRisposta(rightRow());
    // The question itself tells the user why there is no review, so calling it has a visible
    // effect besides its result.
    EXPECT_FALSE(run->hasErrorsToReview());
    EXPECT_EQ(screen.messages, QStringList { texts::nessunErrore });
    EXPECT_FALSE(run->visualizzaSoloErr);
    EXPECT_TRUE(run->VettoreErr.isEmpty());
}

TEST_F(Run, AllAnswersOfAnExamStartAgainAtTheFirstPosition)
{
    insert(series(3));
    open(esame(3));
    for (int i = 0; i < 3; ++i) {
        run->ButtonRisposta(i == 1 ? wrongRow() : rightRow());
        run->CaricaRecordSuccessivo();
    }
    timer.Enable = false; // the result was computed
    run->hasErrorsToReview();
    run->startReview();
    // Only the middle answer was wrong, and with the countdown stopped the review may show the
    // exam's wrong picture.
    EXPECT_EQ(screen.verdict.imgRispostaEs, (std::array<bool, 3> { false, true, false }));
    run->reviewAllAnswers();
    EXPECT_EQ(run->CountRecord, 1);
    EXPECT_EQ(screen.position, QStringLiteral("1/3"));
    EXPECT_EQ(screen.current().id, run->VettoreR[0]);
    // A finished exam must stay finished: starting the countdown again would hide the verdicts and
    // reopen the run.
    EXPECT_FALSE(timer.Enable);
}

TEST_F(Run, AllAnswersOfAPracticeRunRestartTheCountdown)
{
    insert(series(2));
    open();
    run->ButtonRisposta(rightRow());
    run->CaricaRecordSuccessivo();
    timer.Enable = false;
    run->reviewAllAnswers();
    // Practice can go on after the results, so here the countdown is switched on again, unlike in
    // an exam.
    EXPECT_TRUE(timer.Enable);
    EXPECT_EQ(run->CountRecord, 2); // back on the question where the result was opened
}

TEST_F(Run, TheFavouriteIsStoredAndOnlyTurningItOnPlays)
{
    insert(series(1));
    open();
    run->SalvaPreferito(true);
    EXPECT_EQ(stato(1).preferito, 1);
    EXPECT_EQ(screen.sounds, QList<Sound> { Sound::SuonoPreferito });
    run->SalvaPreferito(false);
    EXPECT_EQ(stato(1).preferito, 0);
    // Still the one sound from switching it on.
    EXPECT_EQ(screen.sounds.size(), 1);
}

TEST_F(Run, AMissingBatteryIsToldAndShowsNothing)
{
    insert(series(1));
    // Inserting first and then removing the file gives a battery that was there and is gone.
    QFile::remove(dataFile(core::NomeDB(idBatteria)));
    // Practice and exam read the battery in different ways, by first question and by draw. Both
    // give a question count, so open() doesn't try to count rows in the missing file.
    for (const HandOver &h : { HandOver { .NrDomandeQuiz = 1 }, esame(5) }) {
        open(h);
        EXPECT_TRUE(screen.questions.isEmpty());
        EXPECT_EQ(screen.messages, QStringList { texts::batteriaIlleggibile });
        run->ButtonRisposta(1);
        run->CaricaRecordSuccessivo();
        EXPECT_EQ(run->contaRisposte, 0);
    }
    // Neither the start nor the later tap and step may leave a new, empty battery in its place.
    EXPECT_FALSE(QFile::exists(dataFile(core::NomeDB(idBatteria))));
}

TEST_F(Run, AnAnswerThatCannotBeWrittenIsToldAndStillCounts)
{
    insert(series(2));
    open();
    // The trigger makes updates of the table fail while reads still work, so the question is shown
    // but its answer can't be saved.
    db().executeScript(QStringLiteral(
        "CREATE TRIGGER sola_lettura BEFORE UPDATE ON RISPOSTE BEGIN SELECT RAISE(ABORT, "
        "'sola lettura'); END;"));
    run->ButtonRisposta(wrongRow());
    EXPECT_EQ(screen.messages, QStringList { texts::rispostaNonSalvata });
    EXPECT_FALSE(stato(1).indice);
    // The run counts the answer in memory even though the file still has a NULL level, so its
    // results include it.
    EXPECT_EQ(run->contaRisposte, 1);
    EXPECT_EQ(run->CountError, 1);
}

TEST_F(Run, AQuestionWithNullTextsIsShownEmptyAndNeverRight)
{
    insert(series(1));
    // a file written by another tool: NULL where the schema wants text
    db().executeScript(QStringLiteral(
        "CREATE TABLE r2 AS SELECT * FROM RISPOSTE; DROP TABLE RISPOSTE; ALTER TABLE r2 RENAME "
        "TO RISPOSTE; UPDATE RISPOSTE SET testo = NULL, risposta2 = NULL;"));
    // A table made by CREATE TABLE AS doesn't carry over NOT NULL constraints, which is what lets
    // the two NULL texts in.
    open();
    ASSERT_EQ(screen.questions.size(), 1);
    EXPECT_EQ(screen.current().testo, QString());
    // With the second answer missing the question is not well formed, so no row counts as right,
    // whatever corretta says.
    EXPECT_EQ(run->RecordCorretta, 0);
    run->ButtonRisposta(2); // the empty row
    EXPECT_EQ(run->contaRisposte, 0);
}

} // namespace
