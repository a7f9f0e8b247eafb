/*
 * Runs the logic of the quiz's end without a window. QuizEnd reads the run from FakeRun, shows its
 * results on RecordingScreen and gets its time from a Scheduler that moves only when a test
 * advances it. A test fills the run with fake.set, calls a QuizEnd method, lets virtual time pass
 * and then compares what the screen, the browser and the preferences recorded. The fake screen
 * never closes a window by itself, so its flags change only through QuizEnd's calls. SetUp has to
 * succeed before `end` is used, because newRun creates it there.
 */
#pragma once

#include "CoreFixture.h"
#include "core/Names.h"
#include "core/Preferences.h"
#include "engine/Random.h"
#include "engine/loop/Component.h"
#include "engine/loop/Scheduler.h"
#include "engine/services/Browser.h"
#include "engine/services/Device.h"
#include "engine/services/Localisation.h"
#include "engine/services/QtNetwork.h"
#include "quiz/end/QuizEnd.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>
#include <ostream>

// Readable failures (QString's printer comes with the fixture).
namespace quiz::end {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in BoxLook's own
// namespace; elsewhere a failed comparison would fall back to the default output.
inline void PrintTo(const BoxLook &look, std::ostream *os)
{
    *os << '{' << '"' << look.testo.toStdString() << '"' << (look.dueBottoni ? ", two buttons" : "")
        << ", picture " << int(look.immagine) << (look.coloriRecensione ? ", review colours" : "")
        << '}';
}
} // namespace quiz::end

// What the end of the quiz showed.
struct RecordingScreen : quiz::end::EndScreen {
    QList<quiz::end::Suono> sounds;
    bool hourglass = false;
    QList<quiz::end::BoxLook> boxes; // every opening, in order
    // Only nascondiBox clears this. chiudiBox just counts, so a box that has started to close
    // still reads as shown until it is hidden.
    bool boxShown = false;
    bool okEnabled = true;
    int boxCloses = 0; // "Chiudi" fired
    bool continueNote = true;
    int figures = 0;
    quiz::end::ResultLabels labels;
    QString timeTaken;
    QString sentence;
    bool examLayout = false;
    bool resultShown = false;
    int resultCloses = 0;
    bool reportShown = false;
    quiz::end::ReportLabels reportLabels;
    // The faults and the description are input: a test sets them as the user's ticks and text, and
    // QuizEnd reads them through difetti and descrizione.
    quiz::end::FaultKinds faults;
    QString description;
    int menuLoads = 0;

    void suona(quiz::end::Suono suono) override { sounds.append(suono); }
    void clessidra(bool visibile) override { hourglass = visibile; }
    void mostraBox(const quiz::end::BoxLook &look) override
    {
        boxes.append(look);
        boxShown = true;
        // Every opening starts with OK enabled, so an earlier okAbilitato(false) does not carry
        // over to the next box.
        okEnabled = true;
    }
    void okAbilitato(bool abilitato) override { okEnabled = abilitato; }
    void chiudiBox() override { ++boxCloses; }
    void nascondiBox() override { boxShown = false; }
    void mostraPuoiContinuare(bool visibile) override { continueNote = visibile; }
    void figureEsito(const quiz::end::ResultLabels &l, const QString &tempo, const QString &frase,
                     bool esame) override
    {
        ++figures;
        labels = l;
        timeTaken = tempo;
        sentence = frase;
        examLayout = esame;
    }
    void mostraEsito() override { resultShown = true; }
    void chiudiEsito() override { ++resultCloses; }
    void nascondiEsito() override { resultShown = false; }
    void mostraSegnalazione(const quiz::end::ReportLabels &l) override
    {
        reportShown = true;
        reportLabels = l;
    }
    void chiudiSegnalazione() override { }
    void nascondiSegnalazione() override { reportShown = false; }
    quiz::end::FaultKinds difetti() const override { return faults; }
    QString descrizione() const override { return description; }
    void svuotaDescrizione() override { description.clear(); }
    void caricaMenuQuiz() override { ++menuLoads; }

    // The text of the last box opened, even after it was hidden; a test that needs the box to be
    // up checks boxShown as well.
    QString boxText() const { return boxes.isEmpty() ? QString() : boxes.last().testo; }
    int count(quiz::end::Suono s) const { return int(sounds.count(s)); }
};

// The run as the quiz screen's controller keeps it.
struct FakeRun : quiz::end::RunAccess {
    quiz::end::RunCounts run;
    QString battery;
    quiz::end::QuestionOnScreen onScreen;
    bool timeOut = false;
    bool offeredOnce = false;
    // Can only become true through the interface. Neither set() nor newRun() resets it, as set()
    // replaces the counts alone and the fixture keeps the same FakeRun.
    bool handedIn = false;
    bool dontAsk = false;
    bool countdown = true;
    bool paused = false;
    QString taken = QStringLiteral("2:30");

    quiz::end::RunCounts counts() const override { return run; }
    QString batteryId() const override { return battery; }
    quiz::end::QuestionOnScreen question() const override { return onScreen; }
    bool TempoScaduto() const override { return timeOut; }
    bool MostaUnaVolta() const override { return offeredOnce; }
    bool consegnareComunque() const override { return handedIn; }
    void setConsegnareComunque() override { handedIn = true; }
    bool NonChiederePiu() const override { return dontAsk; }
    void setNonChiederePiu() override { dontAsk = true; }
    bool countdownEnabled() const override { return countdown; }
    void setCountdownEnabled(bool enabled) override { countdown = enabled; }
    void setCountdownPaused(bool value) override { paused = value; }
    QString tempoImpiegato() const override { return taken; }

    // A run of n questions, `answered` of them answered and `right` of them right, all in the
    // first of `subjects` subjects.
    void set(bool exam, int n, int answered, int right, float punti = 0.1f, int subjects = 1)
    {
        run = {};
        run.InSimulaEsame = exam;
        run.NrDomandeQuiz = n;
        run.contaRisposte = answered;
        run.contaRisposteEsatte = right;
        run.PuntiQuiz = punti;
        // The parentheses matter: QList<int>(3, 0) is three zeros, while braces would make the
        // two-element list 3, 0.
        run.esattiPerMat = QList<int>(subjects, 0);
        run.fattiPerMat = QList<int>(subjects, 0);
        // With no subjects both lists are empty and index 0 would be out of range. With n = 10,
        // answered = 10, right = 8 and three subjects, the lists become 8, 0, 0 and 10, 0, 0.
        if (subjects > 0) {
            run.esattiPerMat[0] = right;
            run.fattiPerMat[0] = answered;
        }
    }
};

struct StepOwner : engine::Component {
    using engine::Component::Component;
};

// A fresh data folder with its preferences, one battery file made from the real template, the
// frame loop on a virtual clock and the end of the quiz on a recording screen.
class EndFixture : public CoreFixture {
protected:
    static inline const QString batteryId = QStringLiteral("1011");

    void SetUp() override
    {
        CoreFixture::SetUp();
        ASSERT_TRUE(core::Basedati(QStringLiteral("basedati.db"), core::NomeDB(batteryId)).con);
        // Read before newRun, which hands it to QuizEnd among the services.
        config = core::Config::current();
        state->ContRichiestaFb = 0;
        fake.battery = batteryId;
        newRun();
    }

    // The screen loaded again: a new run with nothing counted yet.
    void newRun()
    {
        // QuizEnd holds on to the owner it was built with, so the old one goes before its owner is
        // replaced. The screen, the fake run and the browser keep what they recorded.
        end.reset();
        owner = std::make_unique<StepOwner>(scheduler);
        end = std::make_unique<quiz::end::QuizEnd>(
            *owner, fake, screen,
            quiz::end::EndServices { *network, browser, device, random, language, config });
    }

    void advance(double seconds) { scheduler.advance(seconds); }

    // Frames of 1/60 s while a request waits for the network (in real time, at most 20 s).
    void untilIdle()
    {
        // processEvents below blocks until some event arrives; this timer supplies one every 2 ms,
        // so frames go on while the network is silent.
        QTimer wake;
        wake.start(2);
        QElapsedTimer real;
        real.start();
        // The body runs at least once, so events already queued are handled even if no report is
        // under way. Running out of the 20 s only ends the loop; the test's own expectations have
        // to notice it.
        do {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            scheduler.frame(1.0 / 60.0);
        } while (end->segnalazioneInViaggio() && real.elapsed() < 20000);
        scheduler.frame(1.0 / 60.0);
    }

    int plain(const core::PrefKey &key) const { return core::Preferenze::getInt(key, batteryId); }

    core::Config config;
    engine::Scheduler scheduler;
    std::unique_ptr<engine::QtNetwork> network
        = std::make_unique<engine::QtNetwork>(engine::NetworkSettings { 5000, {} });
    engine::RecordingBrowser browser;
    engine::FixedDevice device { QDateTime(QDate(2024, 3, 7), QTime(9, 5, 41)) };
    engine::Random random { 11 };
    engine::Localisation language;
    RecordingScreen screen;
    FakeRun fake;
    // Members are destroyed in reverse order: QuizEnd first, then its owner, then the run, the
    // screen and the services they work with. Keep these two last.
    std::unique_ptr<StepOwner> owner;
    std::unique_ptr<quiz::end::QuizEnd> end;
};
