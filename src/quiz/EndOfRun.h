#pragma once

#include "quiz/end/RunAccess.h"

namespace quiz {

class Global;

// The run as the end of the quiz (result, record, report, dialogs, exit) reads and changes it:
// the quiz run's counters and flags, the hand-over's settings, the countdown and its label.
class EndOfRun : public end::RunAccess {
public:
    explicit EndOfRun(Global &screen);

    end::RunCounts counts() const override;
    QString batteryId() const override;
    end::QuestionOnScreen question() const override;
    bool TempoScaduto() const override;
    bool MostaUnaVolta() const override;
    bool consegnareComunque() const override;
    void setConsegnareComunque() override;
    bool NonChiederePiu() const override;
    void setNonChiederePiu() override;
    bool countdownEnabled() const override;
    void setCountdownEnabled(bool enabled) override;
    void setCountdownPaused(bool paused) override;
    QString tempoImpiegato() const override;

private:
    Global &screen;
};

} // namespace quiz
