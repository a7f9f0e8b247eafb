#pragma once

#include "quiz/end/Figures.h"

#include <QString>

// What the end of the quiz reads of the run and changes in it: the quiz screen's controller
// and its countdown stand behind it.
namespace quiz::end {

// The question on screen.
struct QuestionOnScreen {
    int RecordId = 0;
    QString RecordConcorso;
    QString RecordMateria;
};

class RunAccess {
public:
    virtual ~RunAccess() = default;

    virtual RunCounts counts() const = 0;
    virtual QString batteryId() const = 0; // Last_Id_Concorso
    virtual QuestionOnScreen question() const = 0;

    // The flags of the end of the run.
    virtual bool TempoScaduto() const = 0;
    virtual bool MostaUnaVolta() const = 0;
    virtual bool consegnareComunque() const = 0;
    virtual void setConsegnareComunque() = 0; // the exam is handed in: no more answers
    virtual bool NonChiederePiu() const = 0;
    virtual void setNonChiederePiu() = 0;

    // The countdown: Timer.Enable, Timer.Pause, and the time taken so far ("m:ss", "-:--").
    virtual bool countdownEnabled() const = 0;
    virtual void setCountdownEnabled(bool enabled) = 0;
    virtual void setCountdownPaused(bool paused) = 0;
    virtual QString tempoImpiegato() const = 0;
};

} // namespace quiz::end
