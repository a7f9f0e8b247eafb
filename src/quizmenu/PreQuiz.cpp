/*
 * Binds the action names of the pre-quiz window to methods, each leading to a window, a stored
 * setting or the Quiz scene. The state they share is in menu.g(): StrIdArgomento decides which
 * questions are counted, ModalitaLettura whether the reading notice shows. The usual path sets
 * that filter and calls countAndOpen, which counts and shows the window; launch then hands a
 * practice mode and the cached counts over before ApreQuiz loads the scene. The filter must
 * therefore be in place before the counting starts.
 */
#include "quizmenu/PreQuiz.h"

#include "core/GlobalGen.h"
#include "core/Logging.h"
#include "core/Preferences.h"
#include "engine/scene/Engine.h"
#include "quizmenu/MenuQuiz.h"

namespace quizmenu {

using core::Preferenze;
namespace Pref = core::Pref;

PreQuiz::PreQuiz(MenuQuiz &menu)
    : menu(menu)
{
    menu.registerAction(QStringLiteral("TuttiQuiz"), [this] { TuttiQuiz(); });
    menu.registerAction(QStringLiteral("initContatori"), [this] { initContatori(); });
    // mode is itself a reference, so the capture refers to the element of practiceModes, not to a
    // copy: that container must live as long as the registered actions.
    for (const PracticeMode &mode : practiceModes)
        menu.registerAction(QString::fromLatin1(mode.action), [this, &mode] { launch(mode); });
    menu.registerAction(QStringLiteral("ApreQuiz"), [this] { ApreQuiz(); });
    menu.registerAction(QStringLiteral("SimulazioneEsame"), [this] { SimulazioneEsame(); });
    menu.registerAction(QStringLiteral("VaiModalitaLettura"), [this] { VaiModalitaLettura(); });
    menu.registerAction(QStringLiteral("VaiModalitaLetturaGru"),
                        [this] { VaiModalitaLetturaGru(); });
    menu.registerAction(QStringLiteral("SalvaImpostazioneEscludiEsame"),
                        [this] { SalvaImpostazioneEscludiEsame(); });
    menu.registerAction(QStringLiteral("SalvaImpostazioneMostraInElenco"),
                        [this] { SalvaImpostazioneMostraInElenco(); });
    menu.registerAction(QStringLiteral("SalvaImpostazioneEscludi"),
                        [this] { SalvaImpostazioneEscludi(); });
    menu.registerAction(QStringLiteral("BackPreQuiz"), [this] { BackPreQuiz(); });
}

void PreQuiz::created()
{
    core::GlobalGen &g = menu.g();
    g.EscludeGiaFatteEsame = Preferenze::getBool(Pref::EscGiaFatEsa);
    menu.find(QStringLiteral("OggettoEscGiaFatteEsame"))
        .setToggleValue(g.EscludeGiaFatteEsame, false);
    g.MostraStatInElenco = Preferenze::getBool(Pref::MostraStatInElenco);
    menu.find(QStringLiteral("OggettoCheckStat")).setToggleValue(g.MostraStatInElenco, false);
}

void PreQuiz::showCounts(const Counts &c)
{
    const std::pair<const char *, int> labels[] = {
        { "quizErrati", c.quizErrati },       { "quizRipasso", c.quizRipasso },
        { "quiz2Ripasso", c.quiz2Ripasso },   { "quizEsatti", c.quizEsatti },
        { "quizTutti", c.quizTutti },         { "quizNonEff", c.quizNonEff },
        { "quizPreferito", c.quizPreferito },
    };
    for (const auto &[label, count] : labels)
        menu.find(QString::fromLatin1(label)).setText(QString::number(count));
}

void PreQuiz::initContatori()
{
    const QStringList &filter = menu.g().StrIdArgomento;
    // When the cache holds this filter, neither the database nor the labels are touched;
    // answersChanged empties the cache to force a new count.
    if (cache.holds(filter))
        return;
    const engine::Widget clessidra = menu.find(QStringLiteral("Clessidra"));
    clessidra.setActive(true);
    Counts counts;
    bool counted = false;
    if (std::optional<core::Connection> battery = menu.openCurrentBattery()) {
        try {
            // Assigned only once countQuestions has returned, so an exception leaves the defaults
            // whole, not a mixture of old and new counts.
            counts = countQuestions(*battery, filter);
            counted = true;
        } catch (const core::DbError &error) {
            qCWarning(lcDb).noquote() << error.message();
        }
    }
    // Runs after a failure too: the default counts replace those of the previous filter, which
    // would be wrong under the new caption.
    showCounts(counts);
    clessidra.setActive(false);
    if (counted) // a count that failed is tried again at the next opening
        cache.store(filter, counts);
}

// The caption follows the size of the filter: empty means every subject, three ids give "3
// argomenti insieme", a single id gives the subject's name.
QString PreQuiz::subjectCaption() const
{
    const QStringList &filter = menu.g().StrIdArgomento;
    if (filter.isEmpty())
        return QStringLiteral("Tutti gli argomenti");
    if (filter.size() > 1)
        return QStringLiteral("%1 argomenti insieme").arg(filter.size());
    for (const core::MATERIE_CONCORSI &subject : menu.subjects()) {
        if (subject.id_materia == filter.first())
            return subject.name;
    }
    // An id that is not among the menu's subjects is shown as it stands.
    return filter.first();
}

void PreQuiz::countAndOpen()
{
    // The count comes before the window is shown, so that it opens with the figures of the current
    // filter.
    initContatori();
    menu.find(QStringLiteral("ArgomentoPreQuiz")).setText(subjectCaption());
    menu.find(QStringLiteral("AvvisoLettura")).setActive(menu.g().ModalitaLettura);
    menu.windows().show(QStringLiteral("WindowPreQuiz"));
}

void PreQuiz::TuttiQuiz()
{
    menu.g().StrIdArgomento.clear();
    countAndOpen();
}

void PreQuiz::launch(const PracticeMode &mode)
{
    // When the hand-over returns false no scene is loaded.
    if (handOverPractice(menu.g(), mode, cache.current()))
        ApreQuiz();
}

void PreQuiz::ApreQuiz()
{
    // Only an exam gets its opening sound here; SimulazioneEsame plays it itself and does not pass
    // through this method.
    if (menu.g().InSimulaEsame)
        menu.play(menu.g().SuonoApreQuiz);
    menu.find(QStringLiteral("Clessidra")).setActive(true);
    menu.engine().scenes().load(QStringLiteral("Quiz"));
}

void PreQuiz::SimulazioneEsame()
{
    handOverExam(menu.g());
    menu.play(menu.g().SuonoApreQuiz);
    menu.find(QStringLiteral("Clessidra")).setActive(true);
    menu.engine().scenes().load(QStringLiteral("Quiz"));
}

void PreQuiz::VaiModalitaLettura()
{
    // Set before TuttiQuiz, because countAndOpen reads it to show or hide the notice.
    menu.g().ModalitaLettura = true;
    TuttiQuiz();
}

void PreQuiz::VaiModalitaLetturaGru()
{
    menu.g().ModalitaLettura = true;
    menu.topics().PerArgomento();
}

void PreQuiz::SalvaImpostazioneEscludiEsame()
{
    menu.g().EscludeGiaFatteEsame
        = menu.find(QStringLiteral("OggettoEscGiaFatteEsame")).toggleValue();
    Preferenze::setBool(Pref::EscGiaFatEsa, menu.g().EscludeGiaFatteEsame);
}

void PreQuiz::SalvaImpostazioneMostraInElenco()
{
    menu.g().MostraStatInElenco = menu.find(QStringLiteral("OggettoCheckStat")).toggleValue();
    Preferenze::setBool(Pref::MostraStatInElenco, menu.g().MostraStatInElenco);
}

void PreQuiz::SalvaImpostazioneEscludi()
{
    // Unlike the two savers above, this one reads no toggle: EscludeGiaFatte must already hold the
    // new choice when it is called.
    Preferenze::setBool(Pref::EscGiaFat, menu.g().EscludeGiaFatte);
}

void PreQuiz::BackPreQuiz()
{
    // The selection is enabled again from the callback given to close, not by this method
    // directly.
    menu.windows().close(QStringLiteral("WindowPreQuiz"),
                         [this] { menu.topics().abilitaSelezione(true); });
}

} // namespace quizmenu
