#pragma once

#include "core/Records.h"
#include "quiz/AnswerOrder.h"
#include "quiz/Countdown.h"
#include "quiz/QuestionFilter.h"
#include "quiz/QuestionStore.h"
#include "quiz/QuizScreen.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace core {
class GlobalGen;
}
namespace engine {
class Random;
}

namespace quiz {

// What the quiz menu hands over (GlobalGen's fields), with the current battery and the key of
// the answer scrambling; read once when the screen starts.
struct HandOver {
    QString StrFiltroModalita;
    QStringList StrIdArgomento;
    bool InSimulaEsame = false;
    bool ModalitaLettura = false;
    int NrDomandeQuiz = 0;
    bool DomRandom = true;
    bool EscludeGiaFatteEsame = false;
    QStringList Materie;
    QString Last_Id_Concorso;
    QString ParolaQ;

    static HandOver from(const core::GlobalGen &g, const QString &Last_Id_Concorso,
                         const QString &ParolaQ);
};

// One run of the quiz screen: the question set, the question on screen with its answer order,
// the judging and the mastery ladder, next and previous, the review of errors. It shows what
// it does through a QuizScreen and keeps the state the screen's other parts read (results,
// dialogs, countdown). Database failures are logged and told to the user; they never end the
// run.
class QuizRun {
public:
    QuizRun(HandOver handOver, QuizScreen &screen, engine::Random &random, TimerState &Timer);

    const HandOver &handOver() const { return given; }
    int NrDomandeQuiz() const { return given.NrDomandeQuiz; }
    bool InSimulaEsame() const { return given.InSimulaEsame; }

    // The draw of an exam (when InSimulaEsame) and the first question.
    void start();
    void caricaQuiz();
    void caricaRecord();
    void repositionRecord(const core::RISPOSTE &r);

    // The answer rows' handlers (1 … 5): refused after the time, after a hand-in, in reading
    // mode, while no question is shown and on a row without an answer.
    void ButtonRisposta(int row);
    void elaboraSelezione(int sel, bool Salva);
    void resetSelezione();
    void verificaEsameTerminato();
    bool TestTempo();

    void CaricaRecordSuccessivo();
    void CaricaRecordPrecedente();

    // The review of errors: false, with the message, when no answer was wrong; otherwise the
    // review shows the first wrong answer (or stays where it is when already on).
    bool hasErrorsToReview();
    void startReview();
    // Back over all the answers from the result window.
    void reviewAllAnswers();

    void SalvaPreferito(bool on);

    // The countdown reached zero.
    void TimeZero() { TempoScaduto = true; }

    // The state of the run (named as the screen's fields).
    int CountRecord = 1;
    int MaxRecord = 1;
    QList<int> VettoreR { 0 };
    QList<int> Vettore { 0 };
    QList<int> VettorePosD { 0 };
    QList<int> VettoreErr; // exactly CountError entries
    QList<int> VettoreErrSel;
    int CountError = 0;
    QList<int> esattiPerMat;
    QList<int> fattiPerMat;
    QStringList TemV2 { QString(), QString(), QString() };
    int RecordId = 0;
    int RecordIndice = 0;
    QString RecordMateria;
    QString RecordConcorso;
    int RecordCorretta = 0;
    bool visualizzaSoloErr = false;
    int contaRisposte = 0;
    int contaRisposteEsatte = 0;
    int contaRisposteCon = 0;
    int contaRisposteCon2 = 0;
    bool TempoScaduto = false;
    bool MostaUnaVolta = false;
    bool consegnareComunque = false;
    bool NonChiederePiu = false;

    // A question is on screen (none after an empty result).
    bool questionShown() const { return shown; }
    const AnswerLayout &layout() const { return rows; }
    const Verdict &verdict() const { return drawn; }

private:
    // Runs a read of the battery; a failure is logged and told, and reads as no row.
    std::optional<core::RISPOSTE> read(const std::function<std::optional<core::RISPOSTE>()> &query);
    std::optional<core::RISPOSTE> readId(int questionId);
    void show(const Verdict &verdict);
    void save(int level, int sel);
    void countSubject(bool right);

    HandOver given;
    QuestionStore store;
    QuestionFilter filter;
    QuizScreen &screen;
    engine::Random &random;
    TimerState &Timer;
    AnswerLayout rows;
    Verdict drawn;
    bool shown = false;
};

} // namespace quiz
