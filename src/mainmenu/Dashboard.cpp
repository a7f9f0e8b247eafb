/*
 * Animates the dashboard from one set of counts. initLancetta reads the counts into conti, Livello
 * and FattiSuTot, writes the plain labels and starts the needles and the counter; sliding the
 * panel replays those animations from the stored counts without reading the file again. Each
 * animation is a coroutine that moves one step per frame and gives up when its Turno number is no
 * longer the current one. created() has to run first, as it fetches the widgets the other methods
 * write to.
 */
#include "mainmenu/Dashboard.h"

#include "core/GlobalGen.h"
#include "core/Preferences.h"
#include "engine/loop/Waits.h"
#include "mainmenu/MenuMain.h"

#include <algorithm>

namespace mainmenu {

namespace {
// At these speeds the level needle takes half a second up and half a second back; the other takes
// a third of a second up and about 1.1 seconds back.
constexpr Dashboard::Corsa corsaLivello { 2, 2, 0.5 };
constexpr Dashboard::Corsa corsaFatti { 3, 0.9, 0.5 };
} // namespace

Dashboard::Dashboard(MenuMain &menu)
    : menu(menu)
{
    // The new number is drawn when the action is called, which makes a count still waiting stale;
    // it stops at its next check.
    menu.registerAction(QStringLiteral("initLancetta"),
                        [this] { this->menu.start(initLancetta(conteggio.nuovo())); });
    menu.registerAction(QStringLiteral("TachimetroRun"), [this] { TachimetroRun(); });
    menu.registerAction(QStringLiteral("TachimetroRun2"), [this] { TachimetroRun2(); });
    menu.registerAction(QStringLiteral("QuizRiconfermatiRun"), [this] { QuizRiconfermatiRun(); });
    menu.registerAction(QStringLiteral("ScorreInBasso"),
                        [this] { this->menu.start(ScorreInBasso(pannello.nuovo())); });
    menu.registerAction(QStringLiteral("ScorreInAlto"),
                        [this] { this->menu.start(ScorreInAlto(pannello.nuovo())); });
    menu.registerAction(QStringLiteral("Help"), [this] { Help(); });
}

void Dashboard::created()
{
    const auto w = [this](const char *name) { return menu.find(QString::fromLatin1(name)); };
    LancettaTac = w("LancettaTac");
    LancettaTac2 = w("LancettaTac2");
    LivelloTac = w("LivelloTac");
    MediaTac = w("MediaTac");
    textQuizFatti = w("textQuizFatti");
    textRightTac = w("textRightTac");
    textLeftTac = w("textLeftTac");
    SchedeTac = w("SchedeTac");
    textLeftTacAv = w("textLeftTacAv");
    textRightTacAv = w("textRightTacAv");
    textRight2TacAv = w("textRight2TacAv");
    PanelloScorrevole = w("PanelloScorrevole");
    Piede = w("Piede");
}

void Dashboard::posizionaLancetta(float v)
{
    LancettaTac.setRotation(angoloLancetta(v));
    const int n = livelloMostrato(v);
    LivelloTac.setText(QString::number(n));
    LivelloTac.setColor(coloreLivello(n));
}

void Dashboard::posizionaLancetta2(float v)
{
    LancettaTac2.setRotation(angoloLancetta(v));
}

engine::Step Dashboard::initLancetta(int turno)
{
    const QString id = menu.Last_Id_Concorso();
    // A file that cannot be read shows as a battery without questions.
    conti = leggiConteggi(id).value_or(Conteggi {});
    MediaTac.setText(QString::number(core::Preferenze::getInt(core::Pref::SchedeEsame, id)));
    LancettaTac.setRotation(angoloLancetta(0));
    LancettaTac2.setRotation(angoloLancetta(0));
    LivelloTac.setText(QStringLiteral("0"));
    textQuizFatti.setText(QString::number(conti.fatti()));
    // Stored before the needles start, because metaLivello and metaFatti read these fields for the
    // final position.
    FattiSuTot = conti.FattiSuTot();
    Livello = conti.Livello();

    TachimetroRun();
    co_await engine::waitSeconds(ritardoLancetta2);
    // During the wait a newer count may have replaced conti, and it will fill the remaining labels
    // itself; going on would start the second needle and the counter twice.
    if (turno != conteggio.corrente)
        co_return; // a newer count took over
    TachimetroRun2();
    textRightTac.setText(QString::number(conti.esatti));
    textLeftTac.setText(QString::number(conti.confermati));
    textLeftTacAv.setText(testoMedia(conti.media));
    textRightTacAv.setText(QString::number(conti.errati));
    const int p = conti.percentualeEsatte();
    textRight2TacAv.setText(QString::number(p) + QStringLiteral("%"));
    // The fill takes a fraction: 75 percent becomes 0.75.
    textRight2TacAv.child(0).setFillAmount(p / 100.0);
    QuizRiconfermatiRun();
}

void Dashboard::TachimetroRun()
{
    // Each needle has its own Turno, so restarting this one leaves the other's sweep alone.
    menu.start(lancettaRun(&Dashboard::posizionaLancetta, corsaLivello, &Dashboard::metaLivello,
                           lancetta, lancetta.nuovo()));
}

void Dashboard::TachimetroRun2()
{
    menu.start(lancettaRun(&Dashboard::posizionaLancetta2, corsaFatti, &Dashboard::metaFatti,
                           lancetta2, lancetta2.nuovo()));
}

void Dashboard::QuizRiconfermatiRun()
{
    menu.start(quizRiconfermatiRun(contatore.nuovo()));
}

// One routine drives both needles: posiziona draws a value, meta gives the target, and turni with
// turno tells whether a newer run has begun. It sweeps to 1, back to 0, then up to the target,
// scaling each step by the frame time so that the speed does not depend on the frame rate. After
// every wait the turn is checked before anything is drawn, so a stale run never moves the needle
// over the newer one.
engine::Step Dashboard::lancettaRun(void (Dashboard::*posiziona)(float), Corsa corsa,
                                    float (Dashboard::*meta)() const, Turno &turni, int turno)
{
    const engine::SoundClip &clip = menu.g().SuonoTachimetro2;
    const auto dt = [this] { return float(menu.scheduler().deltaTime()); };
    const auto passo = [&](float z) {
        (this->*posiziona)(z);
        PlayFX(clip);
    };

    // Full scale,
    float z = 0;
    // Both needles share these two fields and one channel, so a needle that starts or begins its
    // last phase also resets the tick sequence of the other.
    incremetoSuono = 0;
    saleSuono = 1;
    for (;;) {
        // The min returns exactly 1 once the step overshoots, so the equality test below is sure
        // to end the loop; the other two phases rely on the same clamping.
        z = std::min(z + float(corsa.sale) * dt(), 1.0f);
        passo(z);
        if (z == 1)
            break;
        co_await engine::nextFrame();
        if (turno != turni.corrente)
            co_return;
    }
    // back to zero,
    saleSuono = -1;
    for (;;) {
        z = std::max(z - float(corsa.scende) * dt(), 0.0f);
        passo(z);
        if (z == 0)
            break;
        co_await engine::nextFrame();
        if (turno != turni.corrente)
            co_return;
    }
    // and up to the value.
    incremetoSuono = 0;
    saleSuono = 1;
    z = 0;
    // The target is read only now, after the sweep. A level of 6 gives 0.6, reached in 1.2 seconds
    // at 0.5 per second; a target of 0 ends the phase on its first step.
    const float l = (this->*meta)();
    for (;;) {
        z = std::min(z + float(corsa.assesta) * dt(), l);
        passo(z);
        if (z == l)
            break;
        co_await engine::nextFrame();
        if (turno != turni.corrente)
            co_return;
    }
}

engine::Step Dashboard::quizRiconfermatiRun(int turno)
{
    // The end is fixed at the start, so a run keeps counting to the figure it began with even if
    // conti is replaced meanwhile.
    const int fine = conti.Riconfermati;
    // Counts down from all questions to those right three times in a row: 7310 questions with none
    // such take about two seconds. When the two figures are equal, the first pass ends the loop.
    double z = conti.QuizTotali;
    incremetoSuono2 = 0;
    saleSuono2 = -1;
    for (;;) {
        // The count stops at its end: it never shows fewer than the questions it counts to.
        z = std::max(z - 3655 * menu.scheduler().deltaTime(), double(fine));
        SchedeTac.setText(testoConteggio(z));
        PlayFXCruscotto3(menu.g().SuonoCoinTap);
        if (z == fine)
            break;
        co_await engine::nextFrame();
        if (turno != contatore.corrente)
            co_return;
    }
    SchedeTac.setText(QString::number(fine));
}

void Dashboard::avviaAnimazioni()
{
    TachimetroRun();
    TachimetroRun2();
    QuizRiconfermatiRun();
}

void Dashboard::pannelloA(double y) const
{
    // The panel's offset is given in pixels downwards, while the widget's position is in units
    // with y upwards, hence the division and the minus sign.
    PanelloScorrevole.setPosition({ 0, -y / engine::Widget::pixelsPerUnit });
}

engine::Step Dashboard::ScorreInBasso(int turno)
{
    Piede.setActive(false);
    avviaAnimazioni();
    // Steps through 0, 15 … 330; the next value, 345, would pass 343, so the line after the loop
    // places the panel exactly at its end. The flag changes only on arrival, not when a newer
    // slide takes over.
    for (int y = 0; y < corsaPannello; y += passoPannello) {
        co_await engine::nextFrame();
        if (turno != pannello.corrente)
            co_return;
        pannelloA(y);
    }
    pannelloA(corsaPannello);
    menu.flagPannelloGiu = true;
}

engine::Step Dashboard::ScorreInAlto(int turno)
{
    avviaAnimazioni();
    // A panel already at the top has nothing to slide; only the animations are replayed.
    if (!(PanelloScorrevole.position().y() < 0))
        co_return;
    // Starting at 345, a multiple of 15, the steps come down to 15, where the test below snaps the
    // panel to 0, brings the footer back and clears the flag.
    for (int y = corsaPannello + 2;; y -= passoPannello) {
        co_await engine::nextFrame();
        if (turno != pannello.corrente)
            co_return;
        pannelloA(y);
        if (y < passoPannello + 1) {
            Piede.setActive(true);
            pannelloA(0);
            menu.flagPannelloGiu = false;
            co_return;
        }
    }
}

void Dashboard::Help()
{
    menu.messageBox().Message1button(
        QStringLiteral("Informazioni"),
        QStringLiteral("ESATTI\nquiz con risposta esatta\n\nESATTI CONFERMATI\nquiz con 2 risposte "
                       "esatte consecutive\n\nESATTI RICONFERMATI\nquiz con 3 risposte esatte "
                       "consecutive\n\nLIVELLO\nlivello di preparazione raggiunto"),
        false);
}

void Dashboard::tick(engine::AudioChannel *channel, float &incremento, int sale,
                     const engine::SoundClip &clip)
{
    // A dropped tick leaves incremento alone, so the sequence advances with the ticks played, not
    // with the frames: rising, the last play argument goes 1, 1.1, 1.2, and with sale at -1 it
    // comes down by the same steps.
    if (!menu.g().SuonoON || !channel || channel->isPlaying())
        return;
    channel->stop();
    channel->play(clip, volumeTick, 1 + incremento);
    incremento += float(sale) * 0.1f;
}

void Dashboard::PlayFX(const engine::SoundClip &clip)
{
    tick(menu.audioSource, incremetoSuono, saleSuono, clip);
}

void Dashboard::PlayFXCruscotto3(const engine::SoundClip &clip)
{
    tick(menu.audioSource2, incremetoSuono2, saleSuono2, clip);
}

} // namespace mainmenu
