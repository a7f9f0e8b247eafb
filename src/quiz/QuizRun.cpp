/*
 * Carries a quiz run from the choice of questions to the last answer and the review of errors.
 * start() draws the exam ids if needed and loads the first row; that row and the ones reached by
 * navigation go through repositionRecord, which fixes the answer order and repaints an earlier
 * answer. A press on an answer goes from ButtonRisposta to elaboraSelezione, which judges it,
 * saves it and moves the counters. CountRecord is a position counted from 1 that indexes VettoreR,
 * Vettore and VettorePosD at CountRecord - 1; during the review it indexes VettoreErr and
 * VettoreErrSel instead.
 */
#include "quiz/QuizRun.h"

#include "core/GlobalGen.h"
#include "quiz/Ladder.h"
#include "quiz/QuizLog.h"
#include "quiz/Texts.h"

namespace quiz {

HandOver HandOver::from(const core::GlobalGen &g, const QString &Last_Id_Concorso,
                        const QString &ParolaQ)
{
    // These are copies, so a later change to g does not reach a run already built.
    HandOver h;
    h.StrFiltroModalita = g.StrFiltroModalita;
    h.StrIdArgomento = g.StrIdArgomento;
    h.InSimulaEsame = g.InSimulaEsame;
    h.ModalitaLettura = g.ModalitaLettura;
    h.NrDomandeQuiz = g.NrDomandeQuiz;
    h.DomRandom = g.DomRandom;
    h.EscludeGiaFatteEsame = g.EscludeGiaFatteEsame;
    h.Materie = g.Materie;
    h.Last_Id_Concorso = Last_Id_Concorso;
    h.ParolaQ = ParolaQ;
    return h;
}

// handOver is moved into given, so store and filter must read from given. This relies on given
// being declared before them in the class, as members are initialised in declaration order.
QuizRun::QuizRun(HandOver handOver, QuizScreen &screen, engine::Random &random, TimerState &Timer)
    : given(std::move(handOver))
    , store(given.Last_Id_Concorso)
    , filter(given.StrFiltroModalita, given.StrIdArgomento)
    , screen(screen)
    , random(random)
    , Timer(Timer)
{
    // Both lists run parallel to Materie: countSubject uses a subject's index there as the index
    // here.
    esattiPerMat = QList<int>(given.Materie.size(), 0);
    fattiPerMat = QList<int>(given.Materie.size(), 0);
}

std::optional<core::RISPOSTE>
QuizRun::read(const std::function<std::optional<core::RISPOSTE>()> &query)
{
    // A failure becomes nullopt like a missing row, so callers have one case to handle, and they
    // leave the question on screen as it is.
    try {
        return query();
    } catch (const core::DbError &error) {
        qCWarning(lcQuiz).noquote()
            << "Battery" << given.Last_Id_Concorso << "cannot be read:" << error.message();
        screen.errorMessage(texts::batteriaIlleggibile);
        return std::nullopt;
    }
}

std::optional<core::RISPOSTE> QuizRun::readId(int questionId)
{
    if (questionId == 0) // a position of a short exam: no question
        return std::nullopt;
    return read([&] { return store.byId(questionId); });
}

void QuizRun::start()
{
    // The draw must come first, because caricaRecord takes the first exam id from VettoreR.
    if (given.InSimulaEsame)
        caricaQuiz();
    caricaRecord();
}

void QuizRun::caricaQuiz()
{
    const int n = given.NrDomandeQuiz;
    try {
        VettoreR = store.drawExam(n, given.EscludeGiaFatteEsame);
    } catch (const core::DbError &error) {
        qCWarning(lcQuiz).noquote()
            << "Exam draw failed on battery" << given.Last_Id_Concorso << ":" << error.message();
        screen.errorMessage(texts::batteriaIlleggibile);
        // Zeros keep the list as long as the exam, with at least one entry, so that each position
        // reads as "no question".
        VettoreR = QList<int>(qMax(n, 1), 0);
    }
    // drawExam gives an empty list when n is 0 or less.
    if (VettoreR.isEmpty())
        VettoreR = { 0 };
}

void QuizRun::caricaRecord()
{
    std::optional<core::RISPOSTE> row;
    // value() yields 0 outside the list, which readId answers with nullopt.
    if (given.InSimulaEsame)
        row = readId(VettoreR.value(CountRecord - 1));
    else
        row = read([&] { return store.first(filter); });
    if (row)
        repositionRecord(*row);
}

void QuizRun::repositionRecord(const core::RISPOSTE &r)
{
    resetSelezione();
    RecordId = r._id;
    // In practice the ids become known only as questions are shown, so each is noted here for
    // going back. In the review CountRecord counts errors, and writing would overwrite another
    // question's id.
    if (!visualizzaSoloErr && CountRecord - 1 < VettoreR.size())
        VettoreR[CountRecord - 1] = r._id;
    RecordIndice = r.indice;
    RecordMateria = r.idmateria;
    RecordConcorso = r.idconcorso;

    const std::array<QString, 5> answers = storedAnswers(r, given.ParolaQ);
    if (given.ModalitaLettura || !given.DomRandom) {
        rows = storedOrder(answers, r.corretta);
    } else {
        // In the review the order is the one the question had at its own position.
        const qsizetype p
            = visualizzaSoloErr ? qMax<qsizetype>(VettoreR.indexOf(r._id), 0) : CountRecord - 1;
        if (p >= VettorePosD.size())
            VettorePosD.resize(p + 1, 0);
        // A code of 0 means no order is stored for this position yet. The code is kept after the
        // first showing and passed back later, because Vettore and VettoreErrSel hold row numbers
        // that fit only that order.
        rows = shuffledOrder(answers, r.corretta, VettorePosD[p], random);
        if (VettorePosD[p] == 0)
            VettorePosD[p] = rows.code;
    }
    if (!rows.judgeable())
        qCWarning(lcQuiz).noquote()
            << "Question" << r._id << "has no answer for its corretta" << r.corretta
            << "or misses one of its first three answers: shown in "
               "stored order, no answer is right";
    TemV2 = rows.TemV2;
    // This is the right answer's row on screen, not its number in the battery, so it can be
    // compared directly with the row pressed.
    RecordCorretta = rows.rightRow;
    shown = true;

    screen.showQuestion({ r._id, r.testo, r.immagine, rows.rows, r.preferito == 1 });
    screen.showPosition(QStringLiteral("%1/%2")
                            .arg(CountRecord)
                            .arg(visualizzaSoloErr ? CountError : given.NrDomandeQuiz));

    // Earlier answers are replayed with Salva false, which paints them again without saving or
    // counting.
    if (visualizzaSoloErr)
        elaboraSelezione(VettoreErrSel.value(CountRecord - 1, -1), false);
    else if (const int earlier = Vettore.value(CountRecord - 1); earlier != 0)
        elaboraSelezione(earlier, false);
    else
        resetSelezione();

    if (given.ModalitaLettura) {
        if (r.selezionato >= 1) {
            elaboraSelezione(r.selezionato, false);
        } else {
            // With no stored answer, -1 matches no row, so only the right one is coloured. The
            // wrong mark that this also sets is taken off again just below.
            elaboraSelezione(-1, false);
            Verdict noMarks = drawn;
            noMarks.imgRisposta = {};
            noMarks.imgRispostaEs = {};
            show(noMarks);
        }
    }
}

void QuizRun::show(const Verdict &verdict)
{
    drawn = verdict;
    screen.showVerdict(drawn);
}

void QuizRun::resetSelezione()
{
    show(Verdict {});
}

bool QuizRun::TestTempo()
{
    if (given.InSimulaEsame && TempoScaduto) {
        screen.errorMessage(texts::tempoScaduto);
        return true;
    }
    return false;
}

void QuizRun::ButtonRisposta(int row)
{
    // Checked on each press, with TestTempo first because it also tells the user that the time is
    // over.
    if (TestTempo() || consegnareComunque || given.ModalitaLettura)
        return;
    // Nothing on screen, or a row without an answer: nothing to judge against.
    if (!shown || rows.storedOfRow(row) == 0 || rows.rows[size_t(row - 1)].trimmed().isEmpty())
        return;
    elaboraSelezione(row, true);
}

void QuizRun::elaboraSelezione(int sel, bool Salva)
{
    if (Salva && (visualizzaSoloErr || Vettore.value(CountRecord - 1) != 0))
        return; // a question is answered once per run
    // -1 is not recorded, so the position still counts as unanswered. During the review Vettore
    // stays untouched, since CountRecord does not index it then.
    if (sel != -1 && !visualizzaSoloErr) {
        if (CountRecord > Vettore.size())
            Vettore.resize(CountRecord, 0);
        Vettore[CountRecord - 1] = sel;
    }
    // RecordCorretta is 0 or less when no answer can be right; the first test keeps a selection
    // from matching it.
    const bool right = RecordCorretta > 0 && sel == RecordCorretta;
    // While the exam clock is enabled the answer is only marked as recorded. Once ResultWindow
    // switches the clock off, the same call paints the real verdict.
    const bool examRunning = given.InSimulaEsame && Timer.Enable;

    Verdict v;
    if (!given.InSimulaEsame)
        v.imgRisposta = { right, !right };
    else if (examRunning)
        v.imgRispostaEs = { false, false, true };
    else
        v.imgRispostaEs = { right, !right, false };
    // Values outside 1 to 5, such as -1 for no selection or 0 for no right row, paint nothing.
    const auto paint = [&](int row, RowColour colour) {
        if (row >= 1 && row <= 5)
            v.rows[size_t(row - 1)] = colour;
    };
    if (examRunning) {
        paint(sel, RowColour::Grey);
    } else if (right) {
        paint(sel, RowColour::Green);
    } else {
        paint(sel, RowColour::Red);
        paint(RecordCorretta, RowColour::Green);
    }

    if (!Salva) {
        show(v);
        return;
    }
    if (right) {
        if (!given.InSimulaEsame)
            screen.play(Sound::SuonoOK);
        // The climb starts from the level the question had when it was loaded, and its two flags
        // feed the counters shown among the results.
        const ladder::Climb climb = ladder::afterRight(RecordIndice);
        contaRisposteCon += climb.confirmed ? 1 : 0;
        contaRisposteCon2 += climb.reconfirmed ? 1 : 0;
        save(climb.level, sel);
        show(v);
        contaRisposteEsatte += 1;
    } else {
        show(v);
        screen.play(Sound::SuonoFatto);
        // These three move together, so the same index in both lists describes one error. If the
        // second error is row 4 of question 120, CountError is 2, VettoreErr[1] is 120 and
        // VettoreErrSel[1] is 4.
        CountError += 1;
        VettoreErr.append(RecordId);
        VettoreErrSel.append(sel);
        save(ladder::wrong, sel);
    }
    // The counters move before the end of the run is checked, so the result never depends
    // on when it is opened.
    countSubject(right);
    verificaEsameTerminato();
}

void QuizRun::save(int level, int sel)
{
    // One line as the answer goes to the file and one once it is committed there, so a run
    // cut short at any moment shows which answers the battery must hold.
    const int stored = rows.storedOfRow(sel);
    qCInfo(lcQuiz).noquote() << "Saving the answer: question" << RecordId << "level" << level
                             << "answer" << stored;
    try {
        store.saveAnswer(RecordId, level, stored);
        qCInfo(lcQuiz).noquote() << "Answer saved: question" << RecordId << "level" << level
                                 << "answer" << stored;
    } catch (const core::DbError &error) {
        qCWarning(lcQuiz).noquote()
            << "Answer to question" << RecordId << "not saved:" << error.message();
        screen.errorMessage(texts::rispostaNonSalvata);
    }
}

void QuizRun::countSubject(bool right)
{
    // A subject that is not in Materie gives -1 and is left out of the subject counts, though the
    // run's totals still include the answer.
    const qsizetype i = given.Materie.indexOf(RecordMateria);
    if (i < 0 || i >= fattiPerMat.size())
        return;
    fattiPerMat[i] += 1;
    if (right)
        esattiPerMat[i] += 1;
}

void QuizRun::verificaEsameTerminato()
{
    contaRisposte += 1;
    screen.showAnswersGiven(contaRisposte);
    // contaRisposte rises by one per answer, so equality holds once, at the last answer: the tenth
    // of a run of ten.
    if (contaRisposte != given.NrDomandeQuiz)
        return;
    // The exam's time stops with its last answer, not when the results are offered.
    if (given.InSimulaEsame)
        Timer.Pause = true;
    if (!MostaUnaVolta)
        screen.offerResults();
    // VaiRisultatoQuizEx also reads this, and opens the results without a question once they have
    // been offered.
    MostaUnaVolta = true;
}

void QuizRun::CaricaRecordSuccessivo()
{
    if (visualizzaSoloErr ? CountRecord >= CountError : CountRecord >= given.NrDomandeQuiz)
        return;
    std::optional<core::RISPOSTE> row;
    // CountRecord counts from 1, so as an index it already points at the next entry.
    if (visualizzaSoloErr)
        row = readId(VettoreErr.value(CountRecord));
    else if (given.InSimulaEsame || CountRecord != MaxRecord)
        row = readId(VettoreR.value(CountRecord));
    else
        row = read([&] { return store.after(RecordId, filter); });
    // The position moves only once a row is in hand, so a failed read leaves the number and the
    // question in agreement.
    if (!row)
        return;
    CountRecord += 1;
    if (CountRecord > MaxRecord) {
        MaxRecord = CountRecord;
        // qMax keeps the lists from shrinking, which would lose recorded answers or orders.
        Vettore.resize(qMax(Vettore.size(), qsizetype(CountRecord)), 0);
        VettorePosD.resize(qMax(VettorePosD.size(), qsizetype(CountRecord)), 0);
        if (!given.InSimulaEsame)
            VettoreR.resize(qMax(VettoreR.size(), qsizetype(CountRecord)), 0);
    }
    repositionRecord(*row);
}

void QuizRun::CaricaRecordPrecedente()
{
    if (CountRecord < 2)
        return;
    // The previous position is CountRecord - 1, and its index is one less again: from position 5
    // this reads entry 3.
    const int id = (visualizzaSoloErr ? VettoreErr : VettoreR).value(CountRecord - 2);
    if (const std::optional<core::RISPOSTE> row = readId(id)) {
        CountRecord -= 1;
        repositionRecord(*row);
    }
}

bool QuizRun::hasErrorsToReview()
{
    // The message is given here, so the caller only has to stop on false.
    if (CountError == 0) {
        screen.errorMessage(texts::nessunErrore);
        return false;
    }
    return true;
}

void QuizRun::startReview()
{
    if (!visualizzaSoloErr) {
        CountRecord = 1;
        // Set before the row is shown, because repositionRecord uses this flag to choose the
        // answer order, the recorded row and the total.
        visualizzaSoloErr = true;
        screen.showAnswersGivenLabel(false);
        if (const std::optional<core::RISPOSTE> row = readId(VettoreErr.value(0)))
            repositionRecord(*row);
    }
    visualizzaSoloErr = true;
    // Starts from the verdict already drawn, so the row colours stay and only the marks are set to
    // wrong.
    Verdict v = drawn;
    if (given.InSimulaEsame) {
        v.imgRispostaEs[0] = false;
        v.imgRispostaEs[1] = true;
    } else {
        v.imgRisposta = { false, true };
    }
    show(v);
}

void QuizRun::reviewAllAnswers()
{
    // The result window has switched the clock off. Practice gets it back, while an exam keeps it
    // off, so that its questions now show real verdicts.
    if (!given.InSimulaEsame)
        Timer.Enable = true;
    // An exam or a review goes back to position 1; practice outside the review stays on its
    // current question.
    if (given.InSimulaEsame || visualizzaSoloErr) {
        visualizzaSoloErr = false;
        CountRecord = 1;
        screen.showPosition(QStringLiteral("1/%1").arg(given.NrDomandeQuiz));
        if (const std::optional<core::RISPOSTE> row = readId(VettoreR.value(0)))
            repositionRecord(*row);
    }
    visualizzaSoloErr = false;
    screen.showAnswersGivenLabel(true);
}

void QuizRun::SalvaPreferito(bool on)
{
    // With no question on screen there is no row to mark.
    if (!shown || RecordId == 0)
        return;
    if (on)
        screen.play(Sound::SuonoPreferito);
    try {
        store.saveFavourite(RecordId, on);
    } catch (const core::DbError &error) {
        qCWarning(lcQuiz).noquote()
            << "Favourite of question" << RecordId << "not saved:" << error.message();
        screen.errorMessage(texts::rispostaNonSalvata);
    }
}

} // namespace quiz
