// The message box by message type, the review request's cycle, the help texts of the result
// window and leaving the screen, on the virtual clock.
#include "EndHarness.h"
#include "quiz/end/Texts.h"

using namespace quiz::end;

namespace {

class Dialogs : public EndFixture {
protected:
    // A run whose results offer the user accepts: the offer, OK, the result.
    void acceptOffer()
    {
        newRun();
        fake.set(false, 5, 5, 5);
        owner->start(end->MostraRisultatiQuiz());
        advance(0.75);
        ASSERT_EQ(end->TipoMsgBox(), QStringLiteral("mostraquiz"));
        end->MessaggioOk();
        advance(0.5);
    }
};

TEST_F(Dialogs, TheReviewRequestComesBackAfterEveryFourAcceptedOffers)
{
    const QString store = config.LinkAndroid;
    ASSERT_FALSE(store.isEmpty());
    for (int cycle = 0; cycle < 2; ++cycle) {
        // given four accepted offers
        for (int run = 0; run < 4; ++run) {
            EXPECT_FALSE(end->RichiestaFeedback()) << "cycle " << cycle << " run " << run;
            acceptOffer();
        }
        EXPECT_EQ(core::Preferenze::getInt(core::Pref::ContRichiestaFb), 40);

        // when the next review step asks, the request shows and the counter restarts
        const qsizetype boxes = screen.boxes.size();
        ASSERT_TRUE(end->RichiestaFeedback());
        ASSERT_EQ(screen.boxes.size(), boxes + 1);
        EXPECT_EQ(screen.boxes.last(),
                  (BoxLook { core::MsgRecLight, true, BoxPicture::Recensione, true }));
        EXPECT_EQ(screen.boxText(),
                  QStringLiteral("Ti Piace questa App?\n\nAllora aiutaci a "
                                 "crescere\n\nLascia ora la Tua recensione"));
        EXPECT_EQ(screen.sounds.last(), Suono::ApreFinestra);
        EXPECT_EQ(end->TipoMsgBox(), QStringLiteral("feedback"));
        EXPECT_EQ(core::Preferenze::getInt(core::Pref::ContRichiestaFb), 0);
        EXPECT_EQ(state->ContRichiestaFb, 0);

        // when OK: the store page, the box closed
        end->MessaggioOk();
        advance(0.5);
        EXPECT_EQ(browser.opened.size(), cycle + 1);
        EXPECT_EQ(browser.opened.last(), store);
        EXPECT_FALSE(screen.boxShown);
        EXPECT_FALSE(end->RichiestaFeedback());
    }
}

TEST_F(Dialogs, AMessageArrivingDuringTheReviewRequestWaitsForIt)
{
    // given the review request on screen
    state->ContRichiestaFb = 40;
    ASSERT_TRUE(end->RichiestaFeedback());

    // when the missing-connection message of a picture arrives
    const QString missing = QStringLiteral("Connessione mancante.\n\nQuesto quiz ha una immagine");
    end->Message1button(missing, true);

    // then the request stays, and OK on it still opens the store page
    EXPECT_EQ(screen.boxText(), core::MsgRecLight);
    end->MessaggioOk();
    EXPECT_EQ(browser.opened.size(), 1);

    // and once the request has closed, the message shows with its sound, and its OK only closes
    advance(0.42);
    EXPECT_EQ(screen.boxText(), missing);
    EXPECT_TRUE(screen.boxShown);
    EXPECT_EQ(screen.sounds.last(), Suono::Errore);
    EXPECT_EQ(end->TipoMsgBox(), QString());
    end->MessaggioOk();
    advance(0.5);
    EXPECT_EQ(browser.opened.size(), 1);
    EXPECT_FALSE(screen.boxShown);
}

TEST_F(Dialogs, ABoxOpenedWhileAnotherClosesStaysUp)
{
    end->Message1button(QStringLiteral("Non ci sono errori nelle risposte"), true);
    end->MessaggioOk();
    advance(0.2);
    end->Message1button(texts::helpTempo, false);
    advance(0.5);
    EXPECT_TRUE(screen.boxShown);
    EXPECT_EQ(screen.boxText(), texts::helpTempo);
}

TEST_F(Dialogs, EveryHelpTextOfTheResultWindow)
{
    fake.run.PuntiQuiz = 0.25f;
    const struct {
        void (QuizEnd::*help)();
        QString text;
    } cases[] = {
        { &QuizEnd::Help_Punti,
          QStringLiteral("PUNTEGGIO OTTENUTO\n\nè il punteggio ottenuto moltiplicando 0,25 per il "
                         "numero di risposte corrette nell'ultima esercitazione o simulazione\n\n\n"
                         "(per cambiare questo valore andare in impostazioni)") },
        { &QuizEnd::Help_Tempo,
          QStringLiteral("TEMPO IMPIEGATO\n\nè il tempo impiegato per rispondere ai quiz in questa "
                         "esercitazione o simulazione") },
        { &QuizEnd::Help_QuizSvolti,
          QStringLiteral("QUIZ SVOLTI\n\nsono il totale di quiz eseguiti in questa esercitazione "
                         "o simulazione") },
        { &QuizEnd::Help_QuizSvolti_P,
          QStringLiteral("PERCENTUALE QUIZ SVOLTI\n\npercentuale dei quiz eseguiti sul totale "
                         "simulazione esame") },
        { &QuizEnd::Help_QuizEsatti_P,
          QStringLiteral("PERCENTUALE QUIZ ESATTI\n\npercentuale dei quiz esatti sul totale svolti "
                         "in questa esercitazione o simulazione") },
        { &QuizEnd::Help_QuizErrati_P,
          QStringLiteral("PERCENTUALE QUIZ ERRATI\n\npercentuale dei quiz errati sul totale svolti "
                         "in questa esercitazione o simulazione") },
        { &QuizEnd::Help_QuizEsatti,
          QStringLiteral("QUIZ ESATTI TOTALI\n\nsono il totale dei quiz eseguiti con risposta "
                         "esatta in questa esercitazione o simulazione") },
        { &QuizEnd::Help_QuizConfermati,
          QStringLiteral("QUIZ ESATTI E CONFERMATI\n\nsono il totale dei quiz eseguiti con "
                         "risposta esatta quest'ultima volta e la volta precedente\n\n\nè "
                         "consigliabile ripetere ancora 1 volta i quiz") },
        { &QuizEnd::Help_QuizRiConfermati,
          QStringLiteral("QUIZ ESATTI E RICONFERMATI\n\nsono il totale dei quiz eseguiti con "
                         "risposta esatta quest'ultima volta e le due volte precedenti\n\n\n"
                         "questi quiz potrebbero non essere più ripetuti") },
        { &QuizEnd::Help_QuizErrati,
          QStringLiteral("QUIZ ERRATI\n\nsono il totale dei quiz eseguiti con risposta errata in "
                         "questa esercitazione o simulazione\n\n\nè consigliabile ripetere i "
                         "quiz") },
    };
    for (const auto &c : cases) {
        screen.sounds.clear();
        (end.get()->*c.help)();
        EXPECT_EQ(screen.boxes.last(), (BoxLook { c.text, false })) << c.text.toStdString();
        EXPECT_TRUE(screen.sounds.isEmpty()) << c.text.toStdString();
        EXPECT_EQ(end->TipoMsgBox(), QString());
        end->MessaggioOk();
        advance(0.5);
        EXPECT_FALSE(screen.boxShown);
    }
}

TEST_F(Dialogs, BackDuringAPracticeRunAsksFirst)
{
    // given a practice run with answers left
    fake.set(false, 20, 7, 5);

    // when back is pressed: the question
    end->Back();
    EXPECT_EQ(screen.boxes.last(), (BoxLook { QStringLiteral("Tornare al menu Quiz?"), true }));
    EXPECT_EQ(end->TipoMsgBox(), QStringLiteral("esci"));
    EXPECT_EQ(screen.sounds, QList { Suono::ApreFinestra });

    // cancel closes the box and stays
    end->MessaggioAnnulla();
    advance(1);
    EXPECT_FALSE(screen.boxShown);
    EXPECT_EQ(screen.menuLoads, 0);

    // OK leaves 0.5 s later, once however often it is tapped
    end->Back();
    end->MessaggioOk();
    EXPECT_TRUE(screen.hourglass);
    EXPECT_FALSE(screen.okEnabled);
    EXPECT_EQ(screen.sounds.last(), Suono::ChiudeScena);
    end->MessaggioOk();
    end->Back();
    advance(0.48);
    EXPECT_EQ(screen.menuLoads, 0);
    EXPECT_TRUE(screen.boxShown); // the box stays until the screen changes
    advance(0.04);
    EXPECT_EQ(screen.menuLoads, 1);
    advance(2);
    EXPECT_EQ(screen.menuLoads, 1);
}

TEST_F(Dialogs, BackAfterTheLastAnswer)
{
    // given every question answered and the review request not due
    fake.set(true, 10, 10, 8);
    state->ContRichiestaFb = 30;

    // then the exit question at once
    end->Back();
    EXPECT_EQ(screen.boxText(), QStringLiteral("Vuoi Tornare al menu Quiz?"));
    EXPECT_TRUE(screen.boxes.last().dueBottoni);
    EXPECT_EQ(end->TipoMsgBox(), QStringLiteral("esci"));
    end->MessaggioAnnulla();
    advance(1);

    // given the review request due: it comes first, the question 0.6 s after it has closed
    state->ContRichiestaFb = 40;
    end->Back();
    EXPECT_EQ(screen.boxText(), core::MsgRecLight);
    end->Back(); // a second press while waiting changes nothing
    advance(3);
    EXPECT_EQ(screen.boxText(), core::MsgRecLight);
    end->MessaggioAnnulla();
    advance(QuizMessageBox::attesaChiusura + 0.55);
    EXPECT_EQ(screen.boxText(), core::MsgRecLight);
    EXPECT_FALSE(screen.boxShown);
    advance(0.1);
    EXPECT_EQ(screen.boxText(), QStringLiteral("Vuoi Tornare al menu Quiz?"));
    EXPECT_TRUE(screen.boxShown);
    EXPECT_EQ(end->TipoMsgBox(), QStringLiteral("esci"));

    // and its OK leaves
    end->MessaggioOk();
    advance(0.52);
    EXPECT_EQ(screen.menuLoads, 1);
}

TEST_F(Dialogs, BackPastTheTimeOfAnExamLeavesWithoutAsking)
{
    fake.set(true, 80, 30, 20);
    fake.timeOut = true;

    end->Back();

    EXPECT_TRUE(screen.boxes.isEmpty());
    EXPECT_EQ(screen.sounds, QList { Suono::ChiudeScena });
    EXPECT_TRUE(screen.hourglass);
    advance(0.52);
    EXPECT_EQ(screen.menuLoads, 1);
}

TEST_F(Dialogs, TheResultWindowsBackAndTheNewSheetLeave)
{
    fake.set(false, 10, 10, 10);
    end->BackDaEsito();
    EXPECT_EQ(screen.sounds, QList { Suono::ChiudeScena });
    advance(0.52);
    EXPECT_EQ(screen.menuLoads, 1);

    // a new sheet leaves without a question, after the review request when it is due
    newRun();
    screen = RecordingScreen();
    state->ContRichiestaFb = 40;
    end->esciDopoFeedback(false);
    EXPECT_EQ(screen.boxText(), core::MsgRecLight);
    end->MessaggioAnnulla();
    advance(2);
    EXPECT_EQ(screen.boxes.size(), 1);
    EXPECT_EQ(screen.menuLoads, 1);
}

} // namespace
