// The quiz screen offscreen, tapped through the window, on the virtual clock.
#include "LogCapture.h"
#include "QuizSceneFixture.h"
#include "ServerProcess.h"
#include "core/SoundClips.h"
#include "engine/ui/Label.h"
#include "engine/ui/Node.h"
#include "quiz/PictureRules.h"
#include "quiz/Texts.h"
#include "quiz/end/Texts.h"

#include <QElapsedTimer>
#include <QQuickItem>

using engine::Widget;
namespace clips = core::clips;

namespace {

// Expected row colours: verde marks the right answer, rosso the wrong one that was chosen, grigio
// an exam answer recorded without a verdict.
const QColor verde = QColor::fromRgbF(0, 1, 0, 1);
const QColor rosso = QColor::fromRgbF(1, 0, 0, 1);
const QColor grigio = QColor(5, 5, 5, 150);

// QColor::rgb() leaves the alpha out, so the comparison covers just red, green and blue in 8 bits.
// The alpha of 150 in grigio therefore plays no part in a match.
bool sameRgb(const QColor &a, const QColor &b)
{
    return a.rgb() == b.rgb();
}

class QuizSceneTest : public QuizScene {
protected:
    // Four questions of four answers; the right one is the stored first.
    void quattro()
    {
        // For id 2 the answers are "Giusta 2", "Sbagliata 2 b", "Sbagliata 2 c" and "Sbagliata 2
        // d". The tests built on this list count on stored answer 1 being right and answers 2 to 4
        // being wrong.
        QList<Domanda> list;
        for (int id = 1; id <= 4; ++id)
            list.append(Domanda { .id = id,
                                  .risposte = { QStringLiteral("Giusta %1").arg(id),
                                                QStringLiteral("Sbagliata %1 b").arg(id),
                                                QStringLiteral("Sbagliata %1 c").arg(id),
                                                QStringLiteral("Sbagliata %1 d").arg(id) } });
        insert(list);
    }
    // The method shares its name with the namespace alias, yet both work inside the tests: a name
    // followed by :: is looked up among namespaces and types, so clips::SuonoOK still reaches the
    // alias while clips() calls this.
    QStringList clips() { return app().audio().clipsPlayed(); }
    QString boxText() { return w(QStringLiteral("MessageBoxText")).text(); }
    bool boxShown() { return shown(QStringLiteral("MessageBox")); }
    // Counts the direct children of the grid by their own active flag. The grid has seven: one
    // ahead of the picture row, the picture row "00Imm" and five answer rows. A question with five
    // answers and no picture thus gives 6.
    int visibleRows()
    {
        int n = 0;
        for (const Widget &r : w(QStringLiteral("GridDomanda")).children())
            n += r.isActive();
        return n;
    }
};

TEST_F(QuizSceneTest, APracticeQuestionAnsweredRight)
{
    // given
    quattro();
    pratica(4);
    open();
    shot(QStringLiteral("quiz_pratica.png"));
    EXPECT_EQ(w(QStringLiteral("LblRisposte")).text(), QStringLiteral("1/4"));
    EXPECT_FALSE(shown(QStringLiteral("LblTimer")));
    // Forget the clips played while the scene opened, so that what is checked below comes from the
    // tap.
    app().audio().clear();
    // when
    tapStored(1);
    // then
    const int riga = run().RecordCorretta;
    // tapStored(1) names the answer by its stored number, while RecordCorretta is a row on screen.
    // The two numbers can differ, so the colour is looked up through the row.
    EXPECT_TRUE(sameRgb(rowColour(riga), verde));
    // Child 0 of imgRisposta is the mark for a right answer, child 1 the one for a wrong answer;
    // one shows at a time.
    EXPECT_TRUE(w(QStringLiteral("imgRisposta")).child(0).isActiveInHierarchy());
    EXPECT_FALSE(w(QStringLiteral("imgRisposta")).child(1).isActiveInHierarchy());
    EXPECT_EQ(w(QStringLiteral("LblRisposteFatte")).text(), QStringLiteral("1"));
    EXPECT_TRUE(clips().contains(clips::SuonoOK));
    // indice keeps the verdict, -1 for right and -2 for wrong, and selezionato the stored number
    // of the chosen answer, not its row.
    EXPECT_EQ(stato(1).indice, -1);
    EXPECT_EQ(stato(1).selezionato, 1);
    shot(QStringLiteral("quiz_pratica_esatta.png"));
}

TEST_F(QuizSceneTest, APracticeQuestionAnsweredWrong)
{
    quattro();
    pratica(4);
    open();
    app().audio().clear();
    tapStored(3);
    const int giusta = run().RecordCorretta;
    // Find the row that shows stored answer 3 by asking the layout row by row, since it maps from
    // row to stored number and the test needs the opposite way.
    int scelta = 0;
    for (int r = 1; r <= 4; ++r)
        if (run().layout().storedOfRow(r) == 3)
            scelta = r;
    EXPECT_TRUE(sameRgb(rowColour(scelta), rosso));
    EXPECT_TRUE(sameRgb(rowColour(giusta), verde));
    EXPECT_TRUE(w(QStringLiteral("imgRisposta")).child(1).isActiveInHierarchy());
    EXPECT_TRUE(clips().contains(clips::SuonoFatto));
    EXPECT_EQ(stato(1).indice, -2);
    EXPECT_EQ(stato(1).selezionato, 3);
    shot(QStringLiteral("quiz_pratica_errata.png"));

    // a second tap changes nothing; next and back show the verdict again
    tapStored(1);
    EXPECT_EQ(stato(1).indice, -2);
    tap(QStringLiteral("ButtonNext"));
    // The question changes through a short refresh during which the texts are transparent; 0.3 s
    // of virtual time takes the test past it before it looks at the screen.
    app().advance(0.3);
    EXPECT_EQ(w(QStringLiteral("LblRisposte")).text(), QStringLiteral("2/4"));
    EXPECT_FALSE(w(QStringLiteral("imgRisposta")).child(1).isActiveInHierarchy());
    tap(QStringLiteral("CaricaRecordPrecedente"));
    app().advance(0.3);
    // The colours come back on the same rows, so scelta and giusta, worked out before leaving the
    // question, must still hold after going forward and back.
    EXPECT_TRUE(sameRgb(rowColour(scelta), rosso));
    EXPECT_TRUE(sameRgb(rowColour(giusta), verde));
}

TEST_F(QuizSceneTest, ARowFiveTapSoundsEvenWhenTheAnswerIsRefused)
{
    insert({ Domanda { .id = 1, .risposte = { "a", "b", "c", "d", "e" }, .corretta = 5 } });
    pratica(1);
    // Reading mode must be set before open(), so that the scene starts in it.
    state->ModalitaLettura = true;
    open();
    app().audio().clear();
    tap(row(5));
    // The whole list is compared, so exactly one clip has played. After the tap on row 4 the same
    // one-item list is expected, which proves that row 4 added no sound of its own.
    EXPECT_EQ(clips(), QStringList { clips::SuonoFatto });
    tap(row(4));
    EXPECT_EQ(clips(), QStringList { clips::SuonoFatto });
    // indice converts to false while no answer is recorded; a recorded one would leave -1 or -2,
    // which are both true.
    EXPECT_FALSE(stato(1).indice);
}

TEST_F(QuizSceneTest, TheRefreshLeavesTheQuestionAndItsAnswersOnly)
{
    insert({ Domanda { .id = 1, .risposte = { "a", "b", "c", "d", "e" } },
             Domanda { .id = 2, .risposte = { "f", "g", "h" } } });
    pratica(2);
    open();
    // Five answer rows plus the grid's first child make 6. The second question has three answers,
    // so the count falls to 4 after the refresh and rows 4 and 5 are switched off.
    EXPECT_EQ(visibleRows(), 6);
    tap(QStringLiteral("ButtonNext"));
    // while it runs, texts are transparent
    EXPECT_EQ(row(1).child(0).color().alpha(), 0);
    app().advance(0.3);
    EXPECT_EQ(visibleRows(), 4);
    EXPECT_FALSE(row(4).isActive());
    EXPECT_FALSE(row(5).isActive());
    EXPECT_EQ(row(1).child(0).color().alphaF(), 1.0);
    // The element nested in the row's text does not return to full opacity: it rests at alpha 150
    // of 255, about 0.588, hence the small tolerance.
    EXPECT_NEAR(row(1).child(0).child(0).color().alphaF(), 150.0 / 255, 0.01);
    shot(QStringLiteral("quiz_tre_risposte.png"));
}

TEST_F(QuizSceneTest, AnExamRecordsWithoutVerdictUnderItsCountdown)
{
    // given: an exam of 3 questions in 1 minute
    quattro();
    esame(3, 1);
    open();
    EXPECT_TRUE(shown(QStringLiteral("LblTimer")));
    // With one minute given, the label already reads one second less when the scene has opened.
    // From there 10 s of virtual time bring 00:59 to 00:49.
    EXPECT_EQ(w(QStringLiteral("LblTimer")).text(), QStringLiteral("00:59"));
    // Four questions are stored but the exam draws three, so the run holds three entries.
    EXPECT_EQ(run().VettoreR.size(), 3);
    app().audio().clear();
    // when
    tapStored(1);
    // then
    const Widget marks = w(QStringLiteral("imgRispostaEs"));
    // imgRispostaEs has a third mark, child 2, for an answer taken without a verdict. Children 0
    // and 1, right and wrong, appear when the finished exam is reviewed.
    EXPECT_TRUE(marks.child(2).isActiveInHierarchy());
    EXPECT_FALSE(marks.child(0).isActiveInHierarchy());
    // The tapped answer is the right one, so RecordCorretta is also the tapped row. It must turn
    // grigio, because verde would give the verdict away during the exam.
    EXPECT_TRUE(sameRgb(rowColour(run().RecordCorretta), grigio));
    EXPECT_FALSE(clips().contains(clips::SuonoOK));
    app().advance(10);
    EXPECT_EQ(w(QStringLiteral("LblTimer")).text(), QStringLiteral("00:49"));
    shot(QStringLiteral("quiz_esame.png"));

    // the time runs out: no more answers, and back leaves without asking
    app().advance(50);
    EXPECT_TRUE(run().TempoScaduto);
    EXPECT_EQ(w(QStringLiteral("LblTimer")).text(), QStringLiteral("00:00"));
    tap(QStringLiteral("ButtonNext"));
    app().advance(0.3);
    tapStored(1);
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(boxText(), quiz::texts::tempoScaduto);
    // The count stays at the one answer given in time, so the tap on the second question was
    // refused and not merely answered with a message.
    EXPECT_EQ(run().contaRisposte, 1);
    shot(QStringLiteral("quiz_esame_tempo_scaduto.png"));
    tap(QStringLiteral("ButtonOk"));
    app().advance(0.5);
    app().pressBack();
    // Leaving takes a moment: the scene is still Quiz after 0.4 s and has become MenuQuiz by 0.6
    // s.
    app().advance(0.6);
    EXPECT_EQ(app().engine().scenes().current(), QStringLiteral("MenuQuiz"));
}

TEST_F(QuizSceneTest, AFinishedExamHoldsItsTimeAndOffersTheResults)
{
    quattro();
    esame(2, 30);
    open();
    tapStored(1);
    tap(QStringLiteral("ButtonNext"));
    app().advance(0.3);
    tapStored(2);
    // Keep the time shown at the last answer, to compare it with the label once the offer is on
    // screen.
    const QString atTheEnd = w(QStringLiteral("LblTimer")).text();
    EXPECT_TRUE(global().Timer.Pause);
    // The offer of the results comes with a delay after the last answer: not yet at 0.6 s, there
    // at 0.8 s. Tests that need the box advance by 0.8 for this reason.
    app().advance(0.6);
    EXPECT_FALSE(boxShown());
    app().advance(0.2);
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(boxText(), quiz::end::texts::vediRisultati);
    EXPECT_EQ(w(QStringLiteral("LblTimer")).text(), atTheEnd);
    shot(QStringLiteral("quiz_esame_offerta.png"));
    tap(QStringLiteral("ButtonOk"));
    app().advance(0.5);
    EXPECT_FALSE(boxShown());
    EXPECT_TRUE(shown(QStringLiteral("MessageEsito")));
    EXPECT_FALSE(global().Timer.Enable);
    // Two questions, both answered, give 2 and 100 percent. Answer 1 was right and answer 2 wrong,
    // so the right ones are 1.
    EXPECT_EQ(w(QStringLiteral("StatisticheDomande")).text(), QStringLiteral("2"));
    EXPECT_EQ(w(QStringLiteral("StatisticheEsatti")).text(), QStringLiteral("1"));
    EXPECT_EQ(w(QStringLiteral("StatisticheDomande_P")).text(), QStringLiteral("100"));
    // The counter of the review request stands at 10 once the result window is open. Another test
    // starts it at 40 to make the request appear.
    EXPECT_EQ(state->ContRichiestaFb, 10);
    shot(QStringLiteral("quiz_esito.png"));

    // the review of errors, from the result window
    tap(QStringLiteral("ControllaErroriCommessi"));
    app().advance(0.6);
    EXPECT_FALSE(shown(QStringLiteral("MessageEsito")));
    EXPECT_TRUE(run().visualizzaSoloErr);
    // The review numbers the errors alone: one of the two answers was wrong, so the label reads
    // 1/1. The review of all the answers further down reads 1/2.
    EXPECT_EQ(w(QStringLiteral("LblRisposte")).text(), QStringLiteral("1/1"));
    EXPECT_TRUE(w(QStringLiteral("imgRispostaEs")).child(1).isActiveInHierarchy());
    // The answer given to the second question was stored number 2; look for the row that shows it
    // now.
    int scelta = 0;
    for (int r = 1; r <= 4; ++r)
        if (run().layout().storedOfRow(r) == 2)
            scelta = r;
    EXPECT_TRUE(sameRgb(rowColour(scelta), rosso));
    EXPECT_TRUE(sameRgb(rowColour(run().RecordCorretta), verde));
    EXPECT_FALSE(shown(QStringLiteral("LblRisposteFatte")));
    shot(QStringLiteral("quiz_revisione_errori.png"));

    // back to the result, then over all the answers from the first
    tap(QStringLiteral("VaiRisultatoQuizEx"));
    EXPECT_TRUE(shown(QStringLiteral("MessageEsito")));
    tap(QStringLiteral("VisualizzaTutteLeRisposte"));
    app().advance(0.6);
    EXPECT_FALSE(run().visualizzaSoloErr);
    EXPECT_EQ(w(QStringLiteral("LblRisposte")).text(), QStringLiteral("1/2"));
    EXPECT_TRUE(w(QStringLiteral("imgRispostaEs")).child(0).isActiveInHierarchy());
}

TEST_F(QuizSceneTest, APracticeReviewWalksTheWrongAnswers)
{
    quattro();
    pratica(3);
    open();
    // The answers are wrong, right, wrong, so the review has to hold questions 1 and 3 and pass
    // over question 2.
    tapStored(2);
    tap(QStringLiteral("ButtonNext"));
    app().advance(0.3);
    tapStored(1);
    tap(QStringLiteral("ButtonNext"));
    app().advance(0.3);
    tapStored(4);
    app().advance(0.8);
    // ASSERT stops the test here, as the taps that follow need the box and then the result window
    // to be open.
    ASSERT_TRUE(boxShown());
    tap(QStringLiteral("ButtonOk"));
    app().advance(0.5);
    ASSERT_TRUE(shown(QStringLiteral("MessageEsito")));
    EXPECT_FALSE(shown(QStringLiteral("testoPuoiContinuare"))); // every question was answered
    tap(QStringLiteral("ControllaErroriCommessi"));
    app().advance(0.6);
    EXPECT_EQ(w(QStringLiteral("LblRisposte")).text(), QStringLiteral("1/2"));
    EXPECT_EQ(run().RecordId, 1);
    EXPECT_TRUE(w(QStringLiteral("imgRisposta")).child(1).isActiveInHierarchy());
    tap(QStringLiteral("ButtonNext"));
    app().advance(0.3);
    EXPECT_EQ(run().RecordId, 3);
    EXPECT_EQ(w(QStringLiteral("LblRisposte")).text(), QStringLiteral("2/2"));
    tap(QStringLiteral("ButtonNext")); // the last error
    app().advance(0.3);
    // Next on the last error neither wraps round to question 1 nor leaves the review: the record
    // stays 3.
    EXPECT_EQ(run().RecordId, 3);
    tapStored(1); // no answer in the review
    // Stored answer 1 would be right, so a tap that got through would turn the -2 into -1.
    EXPECT_EQ(stato(3).indice, -2);
}

TEST_F(QuizSceneTest, AReviewWithoutErrorsSaysSo)
{
    quattro();
    pratica(1);
    open();
    tapStored(1);
    app().advance(0.8);
    tap(QStringLiteral("ButtonOk"));
    app().advance(0.5);
    tap(QStringLiteral("ControllaErroriCommessi"));
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(boxText(), quiz::texts::nessunErrore);
    // With nothing to review the message is shown and the run does not enter the errors-only mode.
    EXPECT_FALSE(run().visualizzaSoloErr);
}

TEST_F(QuizSceneTest, ReadingModeShowsTheRightAnswerAndTakesNoAnswer)
{
    // Question 1 already carries a choice, answer 2, beside the right one, 3, so both colours can
    // be seen without a tap. Question 2 has no earlier choice.
    insert({ Domanda { .id = 1,
                       .risposte = { "Il Presidente della Repubblica", "Il Senato",
                                     "La Corte costituzionale", "Il Governo" },
                       .corretta = 3,
                       .selezionato = 2 },
             Domanda { .id = 2, .corretta = 1 } });
    pratica(2);
    state->ModalitaLettura = true;
    open();
    EXPECT_FALSE(shown(QStringLiteral("ButtonNext")));
    EXPECT_FALSE(shown(QStringLiteral("LblRisposteFatte")));
    EXPECT_TRUE(shown(QStringLiteral("AvantiLettura")));
    // In reading mode the rows follow the stored order here, so the checks below can use stored
    // numbers directly as row numbers.
    EXPECT_EQ(row(1).child(0).text(), QStringLiteral("Il Presidente della Repubblica"));
    EXPECT_TRUE(sameRgb(rowColour(3), verde));
    EXPECT_TRUE(sameRgb(rowColour(2), rosso));
    shot(QStringLiteral("quiz_lettura.png"));
    tap(row(1));
    EXPECT_FALSE(stato(1).indice);
    tap(QStringLiteral("AvantiLettura"));
    app().advance(0.3);
    EXPECT_EQ(run().RecordId, 2);
    // With no earlier choice just the right row is coloured, and neither the right nor the wrong
    // mark appears.
    EXPECT_TRUE(sameRgb(rowColour(1), verde));
    EXPECT_FALSE(w(QStringLiteral("imgRisposta")).child(0).isActiveInHierarchy());
    EXPECT_FALSE(w(QStringLiteral("imgRisposta")).child(1).isActiveInHierarchy());
}

TEST_F(QuizSceneTest, TheFavouriteIsStoredWhenTapped)
{
    insert({ Domanda { .id = 1 } });
    pratica(1);
    open();
    app().audio().clear();
    tap(QStringLiteral("ChkPreferito"));
    // The state is read straight after the tap, with no time advanced and no step to leave the
    // question, so the change must be stored at once. The second tap takes it back to 0.
    EXPECT_EQ(stato(1).preferito, 1);
    EXPECT_TRUE(clips().contains(clips::SuonoPreferito));
    tap(QStringLiteral("ChkPreferito"));
    EXPECT_EQ(stato(1).preferito, 0);
}

TEST_F(QuizSceneTest, TheBackKeyAsksOncePerPressAndLeavesForTheQuizMenu)
{
    quattro();
    pratica(4);
    open();
    app().audio().clear();
    // a press held for a tenth of a second
    app().engine().backKey().press(app().engine().scheduler().frameCount() + 1);
    app().frames(6);
    app().engine().backKey().release();
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(boxText(), quiz::end::texts::tornareAlMenu);
    EXPECT_EQ(clips().count(clips::SuonoApreFinestra), 1);
    shot(QStringLiteral("quiz_esci.png"));
    tap(QStringLiteral("ButtonAnnulla"));
    app().advance(0.5);
    EXPECT_FALSE(boxShown());
    // This time the on-screen Back button is used instead of the key; it leads to the same
    // question.
    tap(QStringLiteral("Back"));
    tap(QStringLiteral("ButtonOk"));
    app().advance(0.4);
    // Between OK and the change of scene the hourglass covers the wait: Quiz is still current at
    // 0.4 s, MenuQuiz at 0.6 s.
    EXPECT_EQ(app().engine().scenes().current(), QStringLiteral("Quiz"));
    EXPECT_TRUE(shown(QStringLiteral("Clessidra")));
    app().advance(0.2);
    EXPECT_EQ(app().engine().scenes().current(), QStringLiteral("MenuQuiz"));
}

TEST_F(QuizSceneTest, AfterTheLastAnswerBackAsksAgainAndANewSheetLeavesAtOnce)
{
    quattro();
    pratica(1);
    open();
    tapStored(1);
    app().advance(0.8); // the results offer
    tap(QStringLiteral("ButtonAnnulla"));
    app().advance(0.5);
    // every question answered: the question comes without the review request (counter at 0)
    tap(QStringLiteral("Back"));
    EXPECT_TRUE(boxShown());
    // The wording depends on the state of the run: this text comes once every question is
    // answered, tornareAlMenu while some are still open.
    EXPECT_EQ(boxText(), quiz::end::texts::vuoiTornareAlMenu);
    tap(QStringLiteral("ButtonAnnulla"));
    app().advance(0.5);
    // a new sheet from the result window leaves for the quiz menu without asking
    tap(QStringLiteral("VaiRisultatoQuizEx"));
    ASSERT_TRUE(shown(QStringLiteral("MessageEsito")));
    tap(QStringLiteral("AvviaNuovaScheda"));
    EXPECT_TRUE(shown(QStringLiteral("Clessidra")));
    app().advance(0.6);
    EXPECT_EQ(app().engine().scenes().current(), QStringLiteral("MenuQuiz"));
}

TEST_F(QuizSceneTest, TheReviewRequestComesBeforeLeavingWhenItIsDue)
{
    quattro();
    pratica(1);
    // Set before open(), to a value that makes the request due by the time the user goes back.
    state->ContRichiestaFb = 40;
    open();
    tapStored(1);
    app().advance(0.8);
    tap(QStringLiteral("ButtonAnnulla"));
    app().advance(0.5);
    tap(QStringLiteral("Back"));
    EXPECT_EQ(boxText(), core::MsgRecLight);
    // Showing the request already resets the counter, before any button is tapped.
    EXPECT_EQ(state->ContRichiestaFb, 0);
    tap(QStringLiteral("ButtonOk")); // the store page
    EXPECT_EQ(app().browser().opened, QStringList { state->LinkAndroid });
    // The two boxes follow each other: the request has closed after 0.5 s, and the question about
    // leaving is up after a further 0.6 s. The request delays the question but does not replace
    // it.
    app().advance(0.5);
    EXPECT_FALSE(boxShown());
    app().advance(0.6);
    EXPECT_EQ(boxText(), quiz::end::texts::vuoiTornareAlMenu);
    EXPECT_TRUE(boxShown());
}

TEST_F(QuizSceneTest, WithoutAConnectionAPictureShowsThePlaceholderAndTheMessage)
{
    insert({ Domanda { .id = 1, .immagine = QStringLiteral("101.png") } });
    pratica(1);
    open();
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(boxText(), quiz::texts::connessioneMancante);
    const Widget picture = w(QStringLiteral("Immagine"));
    EXPECT_TRUE(picture.hasPicture());
    // The placeholder has a fixed height, which the server tests use to tell it from a downloaded
    // picture.
    EXPECT_EQ(picture.size().height(), quiz::placeholderHeight);
    EXPECT_TRUE(shown(QStringLiteral("SuggerimentoImmagine")));
    shot(QStringLiteral("quiz_immagine_senza_rete.png"));
    tap(QStringLiteral("ButtonOk"));
    app().advance(0.5);
    shot(QStringLiteral("quiz_immagine_segnaposto.png"));
}

TEST_F(QuizSceneTest, EveryActionOfTheSceneIsTheController)
{
    insert({ Domanda { .id = 1 } });
    pratica(1);
    open();
    QStringList missing;
    // A std::function, because the lambda calls itself for the children and needs a name to do so.
    // It collects each action name set on a node but not registered, so that one failure lists
    // them all.
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (auto *node = qobject_cast<engine::ui::Node *>(item)) {
            if (!node->action().isEmpty() && !global().hasAction(node->action()))
                missing.append(node->action());
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(app().root().item());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(' ').toStdString();

    const char *names[] = { "GridDomanda",
                            "VerticalScrolBarDomanda",
                            "LblRisposte",
                            "LblRisposteFatte",
                            "ButtonNext",
                            "ChkPreferito",
                            "imgRisposta",
                            "imgRispostaEs",
                            "Pulsanti",
                            "LblTimer",
                            "testoPuoiContinuare",
                            "MessageBox",
                            "MessageBoxText",
                            "ImmagineMsgBox",
                            "ImmagineMsgBox5s",
                            "ButtonOk",
                            "ButtonAnnulla",
                            "MessageEsito",
                            "StatistichePunteggio",
                            "StatisticheLblTimer",
                            "StatisticheDomande",
                            "StatisticheDomande_P",
                            "StatisticheEsatti",
                            "StatisticheEsatti_P",
                            "StatisticheErrori",
                            "StatistichePerce",
                            "StatisticheConf",
                            "StatisticheConf2",
                            "PromossoBocciatoMess",
                            "MessageError",
                            "LblConcorso",
                            "LblMateria",
                            "LblId",
                            "OggettoMessaggio",
                            "OggettoOpt_Ort",
                            "OggettoOpt_Sba",
                            "OggettoOpt_Mfor",
                            "OggettoOpt_Altro",
                            "MessageCopre",
                            "Clessidra",
                            "Camera",
                            "Windows",
                            "00Imm" };
    // A Widget converts to false when the name was not found, and the failure message then says
    // which one.
    for (const char *name : names)
        EXPECT_TRUE(w(QString::fromLatin1(name))) << name;
    const Widget grid = w(QStringLiteral("GridDomanda"));
    // Stops the test if the count is off, before the children are read by index. Answer row n sits
    // at index n + 1: row 1 at 2, row 5 at 6.
    ASSERT_EQ(grid.childCount(), 7);
    EXPECT_EQ(grid.child(1).name(), QStringLiteral("00Imm"));
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(grid.child(n + 1).name(), QString::number(n));
    EXPECT_EQ(w(QStringLiteral("imgRisposta")).childCount(), 2);
    EXPECT_EQ(w(QStringLiteral("imgRispostaEs")).childCount(), 3);
}

// Runs the same scene against a real local server process. The application stays on the virtual
// clock while the replies come in real time, so these tests must pump both.
class QuizSceneServer : public QuizSceneTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first; then the server has to be up, since online() builds the
        // addresses from its port.
        QuizSceneTest::SetUp();
        ASSERT_TRUE(serverData.isValid());
        server = std::make_unique<ServerProcess>(serverData.path(),
                                                 fixture::sourceDir() + QStringLiteral("/content"));
        ASSERT_GT(server->port(), 0);
        online(true);
    }
    void online(bool on)
    {
        core::Config config = core::Config::current();
        // Offline, only the connection probe is sent to port 9. The picture address below keeps
        // the server's port, so a tap can load the picture as soon as the probe succeeds again.
        const QString host = QStringLiteral("http://127.0.0.1:%1").arg(on ? server->port() : 9);
        config.ProbeUrl = host + QStringLiteral("/probe.html");
        config.ProbeMarker = QStringLiteral("marcatore-di-prova");
        config.ParolaI = QStringLiteral("http://127.0.0.1:%1/APP_BORAVIA/img").arg(server->port());
        core::Config::setCurrent(config);
    }
    // Frames while the server answers in real time, until `done` (at most 10 s).
    template<class Done> bool frameUntil(Done done)
    {
        // A real clock limits the wait, as the virtual one moves only with the frames. Each turn
        // gives Qt up to 5 ms to deliver network events, then runs one frame so the scene can act
        // on them.
        QElapsedTimer real;
        real.start();
        while (!done() && real.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            app().frame();
        }
        return done();
    }
    Widget picture() { return w(QStringLiteral("Immagine")); }
    bool downloaded()
    {
        // The placeholder counts as a picture too, so having one is not enough: its height must
        // also differ from the placeholder's.
        return picture().hasPicture()
            && picture().size().height() != double(quiz::placeholderHeight);
    }

    // Members are destroyed in reverse order, so the server process goes before the directory it
    // works in. Keep this declaration first.
    QTemporaryDir serverData;
    std::unique_ptr<ServerProcess> server;
};

TEST_F(QuizSceneServer, APictureComesFromTheServerAtTheHeightOfItsWidth)
{
    insert({ Domanda { .id = 1, .immagine = QStringLiteral("101.png") },
             Domanda { .id = 2, .immagine = QStringLiteral("2060101.png") }, Domanda { .id = 3 } });
    pratica(3);
    open();
    ASSERT_TRUE(frameUntil([&] { return downloaded(); }));
    // the image is 600 × 600
    EXPECT_EQ(picture().size().height(), picture().size().width());
    EXPECT_FALSE(boxShown());
    EXPECT_FALSE(shown(QStringLiteral("SuggerimentoImmagine")));
    app().advance(0.3);
    EXPECT_TRUE(w(QStringLiteral("00Imm")).isActive());
    shot(QStringLiteral("quiz_immagine.png"));

    // a picture of the folder 2059995 (the first one taken away, so the new one is seen
    // arriving, even within the frame of the tap)
    picture().clearPicture();
    tap(QStringLiteral("ButtonNext"));
    ASSERT_TRUE(frameUntil([&] { return downloaded(); }));
    EXPECT_EQ(run().RecordId, 2);

    // no picture: cleared, its row hidden
    tap(QStringLiteral("ButtonNext"));
    app().advance(0.3);
    EXPECT_FALSE(picture().hasPicture());
    EXPECT_FALSE(w(QStringLiteral("00Imm")).isActive());
}

TEST_F(QuizSceneServer, APictureThatArrivesForAQuestionGoneIsDropped)
{
    insert({ Domanda { .id = 1, .immagine = QStringLiteral("101.png") }, Domanda { .id = 2 } });
    pratica(2);
    // The scene is loaded by hand instead of with open(), so the test can move on to question 2
    // right after loading. The old tester is released first, because make_unique alone would build
    // the new one while the old still exists.
    tester.reset();
    tester = std::make_unique<SceneTester>();
    presentation::registerQmlTypes();
    quiz::registerScene(app().registry());
    ASSERT_TRUE(app().load(QStringLiteral("Quiz")));
    // the picture of question 1 is on its way; question 2 comes first
    run().CaricaRecordSuccessivo();
    app().advance(0.5);
    // The test expects that nothing happens, so there is no condition to wait for. It runs frames
    // for a fixed 1.5 s of real time, giving a late reply the chance to arrive and be ignored.
    QElapsedTimer real;
    real.start();
    while (real.elapsed() < 1500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        app().frame();
    }
    EXPECT_EQ(run().RecordId, 2);
    EXPECT_FALSE(picture().hasPicture());
}

TEST_F(QuizSceneServer, ATapOnThePictureLoadsItOnceTheConnectionIsBack)
{
    insert({ Domanda { .id = 1, .immagine = QStringLiteral("102.png") } });
    pratica(1);
    // Cut the connection before the scene opens, so the first attempt to load the picture ends in
    // the message.
    online(false);
    open();
    EXPECT_EQ(boxText(), quiz::texts::connessioneMancante);
    tap(QStringLiteral("ButtonOk"));
    app().advance(0.5);
    online(true);
    tap(picture(), QStringLiteral("the picture"));
    ASSERT_TRUE(frameUntil([&] { return downloaded(); }));
    EXPECT_FALSE(shown(QStringLiteral("SuggerimentoImmagine")));
}

TEST_F(QuizSceneTest, TheScreenFitsPhonesAndTablets)
{
    insert({ Domanda {
        .id = 1,
        .risposte = { "Il Presidente della Repubblica, su proposta del Presidente del Consiglio "
                      "dei ministri, sentito il Consiglio dei ministri",
                      "Il Parlamento in seduta comune dei suoi membri", "La Corte costituzionale",
                      "Il Consiglio superiore della magistratura, a maggioranza dei due terzi",
                      "Nessuno dei precedenti" } } });
    // There is no WHERE, so every row of the table gets the long text.
    db().execute(QStringLiteral("UPDATE RISPOSTE SET testo = ?"),
                 QStringLiteral("Secondo la Costituzione italiana, chi nomina i ministri e con "
                                "quale procedura, tenuto conto del ruolo del Presidente del "
                                "Consiglio dei ministri?"));
    for (const QSize size : { QSize(405, 720), QSize(360, 780), QSize(768, 1024) }) {
        SCOPED_TRACE(size.width());
        esame(1, 45);
        // The capture starts before open(), because the message looked for below is logged while
        // the scene loads.
        LogCapture log;
        open(size);
        shot(QStringLiteral("quiz_%1x%2.png").arg(size.width()).arg(size.height()));
        EXPECT_EQ(w(QStringLiteral("LblTimer")).text(), QStringLiteral("44:59"));
        const QSizeF stage = app().root().size();
        // The cast avoids an integer division, which would give 0. The ratios are 0.5625 for
        // 405x720, about 0.46 for 360x780 and 0.75 for 768x1024, so just the last one is wide.
        const bool wide = double(size.width()) / size.height() > 0.58;
        EXPECT_EQ(log.contains(QStringLiteral("4:3 iphone")), wide);
        // what is on screen lies inside it, and every text is whole
        std::function<void(const Widget &)> check = [&](const Widget &widget) {
            // Returning here skips the whole subtree, as children of an inactive widget are not on
            // screen either.
            if (!widget.isActiveInHierarchy())
                return;
            QQuickItem *item = widget.item();
            const QRectF box = item->mapRectToItem(app().root().item(),
                                                   QRectF(0, 0, item->width(), item->height()));
            // Widgets without a name or a width are not measured, nor is MessageCopre. The others
            // may pass the left and right edges by 1 unit at most, which absorbs rounding; the
            // vertical position is not checked.
            if (!widget.name().isEmpty() && item->width() > 0
                && widget.name() != QLatin1String("MessageCopre")) {
                EXPECT_TRUE(box.left() >= -1 && box.right() <= stage.width() + 1)
                    << widget.name().toStdString() << " " << box.left() << ".." << box.right();
            }
            if (auto *label = widget.as<engine::ui::Label>(); label && !label->text().isEmpty()) {
                // The implicit size is what the text needs, the actual size what the layout gives
                // it. Needing more than one unit above the given height means the text is cut.
                EXPECT_LE(label->implicitHeight(), label->height() + 1)
                    << label->text().toStdString();
                // A wrapping label may need more than its width on a single line and still fit by
                // breaking, so the width is checked for the others alone.
                if (!label->wrap()) {
                    EXPECT_LE(label->implicitWidth(), label->width() + 1)
                        << label->text().toStdString();
                }
            }
            for (const Widget &child : widget.children())
                check(child);
        };
        check(app().root());
    }
}

} // namespace
