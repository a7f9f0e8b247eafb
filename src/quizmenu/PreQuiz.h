#pragma once

#include "quizmenu/Counters.h"
#include "quizmenu/HandOver.h"

namespace quizmenu {

class MenuQuiz;

// The pre-quiz window and what starts a quiz: the seven counters with their cache, the
// practice launchers, the exam simulation, reading mode and the settings toggles.
class PreQuiz {
public:
    explicit PreQuiz(MenuQuiz &menu);

    // The creation steps of the toggles: their settings read from the preferences.
    void created();

    void initContatori();
    void TuttiQuiz();
    // The choice of a subject or group is made: count, then show the window.
    void countAndOpen();
    void launch(const PracticeMode &mode);
    void ApreQuiz();
    void SimulazioneEsame();
    void VaiModalitaLettura();
    void VaiModalitaLetturaGru();
    void SalvaImpostazioneEscludiEsame();
    void SalvaImpostazioneMostraInElenco();
    void SalvaImpostazioneEscludi();
    void BackPreQuiz();

    // The battery's answers changed behind the counters (the statistics reset): the next
    // opening of the pre-quiz window counts again, whatever its filter.
    void answersChanged() { cache.forget(); }
    CounterCache &counters() { return cache; }

private:
    void showCounts(const Counts &counts);
    QString subjectCaption() const;

    MenuQuiz &menu;
    CounterCache cache;
};

} // namespace quizmenu
