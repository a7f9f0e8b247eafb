#pragma once

#include "engine/loop/Step.h"
#include "engine/services/Audio.h"
#include "engine/ui/Widget.h"
#include "mainmenu/DashboardFigures.h"
#include "mainmenu/Part.h"

namespace mainmenu {

class MenuMain;

// The dashboard on the sliding panel: the level gauge and the gauge of the questions answered,
// with needles that sweep to their values ticking on the screen's first audio channel, the
// counters (the questions right three times in a row counted down on the second channel), the
// exam simulations done, their average score and the share of right answers. The counts are
// taken from the current battery when the screen starts, when the battery changes and after
// the settings are accepted (initLancetta).
class Dashboard : public Part {
public:
    // How far the panel slides down, in layout pixels, and its step per frame.
    static constexpr int corsaPannello = 343;
    static constexpr int passoPannello = 15;
    // The second needle starts this long after the first.
    static constexpr double ritardoLancetta2 = 0.4;
    static constexpr double volumeTick = 0.02;

    // The speeds of a needle's three phases, in scale lengths per second.
    struct Corsa {
        double sale; // up to full scale
        double scende; // back to 0
        double assesta; // up to the value
    };

    explicit Dashboard(MenuMain &menu);

    void created() override;

    void posizionaLancetta(float v);
    void posizionaLancetta2(float v);
    void TachimetroRun();
    void TachimetroRun2();
    void QuizRiconfermatiRun();
    void Help();
    // A tick on the needles' channel, and on the counter's channel; dropped while the
    // channel still sounds.
    void PlayFX(const engine::SoundClip &clip);
    void PlayFXCruscotto3(const engine::SoundClip &clip);

    // What the last count found.
    const Conteggi &conteggi() const { return conti; }

private:
    // A running animation of one kind ends as soon as a newer one of that kind starts.
    struct Turno {
        int corrente = 0;
        int nuovo() { return ++corrente; }
    };
    engine::Step initLancetta(int turno);
    engine::Step lancettaRun(void (Dashboard::*posiziona)(float), Corsa corsa,
                             float (Dashboard::*meta)() const, Turno &turni, int turno);
    engine::Step quizRiconfermatiRun(int turno);
    engine::Step ScorreInBasso(int turno);
    engine::Step ScorreInAlto(int turno);
    void avviaAnimazioni();
    void pannelloA(double y) const;
    float metaLivello() const { return Livello / 10; }
    float metaFatti() const { return FattiSuTot; }
    void tick(engine::AudioChannel *channel, float &incremento, int sale,
              const engine::SoundClip &clip);

    MenuMain &menu;
    Conteggi conti;
    float Livello = 0;
    float FattiSuTot = 0;
    float incremetoSuono = 0;
    int saleSuono = 1;
    float incremetoSuono2 = 0;
    int saleSuono2 = 1;
    Turno conteggio, lancetta, lancetta2, contatore, pannello;
    engine::Widget LancettaTac, LancettaTac2, LivelloTac, MediaTac, textQuizFatti, textRightTac,
        textLeftTac, SchedeTac, textLeftTacAv, textRightTacAv, textRight2TacAv, PanelloScorrevole,
        Piede;
};

} // namespace mainmenu
