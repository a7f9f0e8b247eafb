/*
 * Runs the topic window: it builds one row per subject, keeps the group selection in step with the
 * check boxes, turns a tap into a subject filter for the pre-quiz window and fills in the rows'
 * statistics. bind must come before the other methods, as they work on the widgets it looks up. A
 * row's widget name is its subject id, which carries the subject from initMateria to the filter
 * and the database queries. Work that spans frames is written as steps, and statisticaDettCaricata
 * keeps the statistics from being worked out at each opening.
 */
#include "quizmenu/TopicList.h"

#include "core/GlobalGen.h"
#include "core/Logging.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Engine.h"
#include "presentation/PieIstoGraph.h"
#include "quizmenu/MenuQuiz.h"
#include "quizmenu/SubjectFigures.h"
#include "quizmenu/Subjects.h"

namespace quizmenu {

using engine::Widget;

namespace {
// A row's parts, by their place among its children.
enum RowPart { Nome = 0, Successo = 1, Statistiche = 2, Spunta = 3, Divisore = 5 };
// The parts of a row's statistics group.
enum StatPart { Barra = 0, Esatte = 2, Errate = 3, Totale = 4, Percentuale = 5 };
} // namespace

TopicList::TopicList(MenuQuiz &menu)
    : menu(menu)
{
    // EsamePerArgomento alone takes the sender, because its name tells which button or row was
    // meant.
    menu.registerAction(QStringLiteral("PerArgomento"), [this] { PerArgomento(); });
    menu.registerAction(QStringLiteral("CheckGruppo"), [this] { CheckGruppo(); });
    menu.registerAction(QStringLiteral("BackPerArgomento"), [this] { BackPerArgomento(); });
    menu.registerAction(QStringLiteral("EsamePerArgomento"),
                        [this](const Widget &sender) { EsamePerArgomento(sender); });
}

void TopicList::bind()
{
    GridMateria = menu.find(QStringLiteral("GridMateria"));
    PerArgomentoGrid = GridMateria; // the same grid, under the name the row walks use
    ContaGruppo = menu.find(QStringLiteral("ContaGruppo"));
    // The panel around the counter, switched and searched as a whole by the methods below.
    gruppo = ContaGruppo.parent();
    OggettoTutti = menu.find(QStringLiteral("OggettoTutti"));
}

QList<Widget> TopicList::rows() const
{
    return PerArgomentoGrid.children();
}

// Entry i belongs to rows()[i]; CheckGruppo relies on the two lists having the same order.
QList<SubjectTick> TopicList::ticks() const
{
    QList<SubjectTick> list;
    for (const Widget &row : rows())
        list.append({ row.name(), row.find(QStringLiteral("CheckBox")).toggleValue() });
    return list;
}

engine::Step TopicList::initMateria()
{
    for (const Widget &row : GridMateria.children())
        row.destroy();
    co_await engine::endOfFrame();

    GridMateria.reposition();
    const Widget prefab = menu.find(QStringLiteral("PrefabMateria"));
    // A local list, so the loop can suspend between batches and go on with the same subjects.
    const QList<core::MATERIE_CONCORSI> subjects = menu.subjects();
    for (qsizetype k = 0; k < subjects.size(); ++k) {
        // 45 subjects are made as 20, 20 and 5, with a pause before k = 20 and k = 40; k > 0
        // spares a wait before the first row.
        if (k > 0 && k % rowsPerFrame == 0)
            co_await engine::nextFrame();
        const core::MATERIE_CONCORSI &subject = subjects[k];
        const Widget row = Widget::instantiate(prefab, GridMateria);
        row.setName(subject.id_materia);
        const Widget nome = row.child(Nome);
        nome.setText(subject.name);
        nome.child(0).setPicture(iconResource(subject.name));
        // The row handle is captured by value because a click comes long after this loop variable
        // is gone.
        row.find(QStringLiteral("Button")).onClick([this, row] { EsamePerArgomento(row); });
        row.find(QStringLiteral("CheckBox")).onChange([this] { CheckGruppo(); });
    }
    co_await engine::endOfFrame();

    GridMateria.reposition();
    GridMateria.parent().resetScroll();
    const QList<Widget> built = GridMateria.children();
    // Every row is off before the first comes back on; PezzaGrid repeats this at each opening.
    for (const Widget &row : built)
        row.setActive(false);
    for (const Widget &row : built)
        row.setActive(true);
}

void TopicList::PerArgomento()
{
    menu.windows().show(QStringLiteral("WindowPerArgomento"));
    mostraPercErrore(false);
    menu.find(QStringLiteral("TestoTitoloPerArg"))
        .setText(menu.engine().localisation().translate(QStringLiteral("quiz per argomento")));
    menu.play(menu.g().SuonoApreFinestra);
    mostraStatDett(menu.g().MostraStatInElenco);
    // The figures are worked out only if they are to be shown and no calculation has begun since
    // the last clearStatDett.
    if (menu.g().MostraStatInElenco && !statisticaDettCaricata)
        menu.start(StatCalcoloDett());
    menu.start(PezzaGrid());
}

engine::Step TopicList::PezzaGrid()
{
    co_await engine::endOfFrame();
    PerArgomentoGrid.parent().resetScroll();
    PerArgomentoGrid.reposition();
    const QList<Widget> list = rows();
    for (const Widget &row : list)
        row.setActive(false);
    for (const Widget &row : list)
        row.setActive(true);
}

void TopicList::CheckGruppo()
{
    const QList<Widget> list = rows();
    const QList<SubjectTick> ticked = ticks();
    const GroupState state = groupState(ticked);
    gruppoSelez = state.gruppoSelez;
    // tappable and ticked are read by row index, so each needs an entry for every row.
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Widget button = list[i].find(QStringLiteral("Button"));
        button.setEnabled(state.tappable[i]);
        button.setClickable(state.tappable[i]);
        list[i]
            .find(QStringLiteral("Sfondo"))
            .setColor(ticked[i].ticked ? sfondoSelezionato : sfondoNormale);
    }
    ContaGruppo.setText(QString::number(state.count));
    gruppo.find(QStringLiteral("Selezionato"))
        .setText(menu.engine().localisation().translate(state.captionTerm));
}

void TopicList::EsamePerArgomento(const Widget &target)
{
    const QString name = target.name();
    const TopicTarget kind = name == QLatin1String("ButtonTutti") ? TopicTarget::ButtonTutti
        : name == QLatin1String("ButtonGruppo")                   ? TopicTarget::ButtonGruppo
                                                                  : TopicTarget::Row;
    // No filter means the tap has nothing to open, and the previous StrIdArgomento stays as it
    // was.
    const std::optional<QStringList> filter = topicFilter(ticks(), kind, name);
    if (!filter)
        return;
    menu.g().StrIdArgomento = *filter;
    menu.preQuiz().countAndOpen();
}

void TopicList::abilitaSelezione(bool on)
{
    gruppo.setActive(on);
    OggettoTutti.setActive(on);
    for (const Widget &row : rows()) {
        row.child(Spunta).setActive(on);
        row.child(Divisore).setActive(on);
        row.child(Nome).setTextAlignment(on ? Qt::AlignLeft : Qt::AlignRight);
    }
}

void TopicList::mostraStatDett(bool on)
{
    for (const Widget &row : rows()) {
        row.child(Successo).setActive(on);
        row.child(Statistiche).setActive(on);
    }
}

void TopicList::mostraPercErrore(bool on)
{
    for (const Widget &row : rows())
        row.child(Statistiche).child(Percentuale).setActive(on);
}

void TopicList::BackPerArgomento()
{
    // The callback runs half a second later, just before the window is hidden, and not at all if
    // the window is shown again first.
    menu.windows().close(QStringLiteral("WindowPerArgomento"), [this] { abilitaSelezione(true); });
    if (StatDettAperto) {
        menu.windows().show(QStringLiteral("WindowStat")); // a close still pending is dropped
        StatDettAperto = false;
    }
}

namespace {
// Writes a subject's figures into its row.
void showFigures(const Widget &row, const SubjectFigures &f)
{
    const Widget group = row.child(Statistiche);
    // If this child is not a graph, the bar is passed over and the texts are still written.
    if (auto *bar = group.child(Barra).as<presentation::PieIstoGraph>()) {
        bar->setTotaleFisso(f.total);
        bar->setValues({ double(f.right), double(f.wrong) });
        bar->UpdateGraph();
    }
    group.child(Totale).setText(QString::number(f.total));
    group.child(Esatte).setText(QString::number(f.right));
    group.child(Errate).setText(QString::number(f.wrong));
    group.child(Percentuale).setText(f.percentage);
    row.child(Successo).setText(f.successRate);
}
} // namespace

engine::Step TopicList::StatCalcoloDett()
{
    // Set before the first wait, so that opening the window again during the 0.6 seconds does not
    // start a second calculation.
    statisticaDettCaricata = true;
    const Widget clessidra = menu.find(QStringLiteral("Clessidra"));
    clessidra.setPosition({ 0, 0 });
    clessidra.setActive(true);
    co_await engine::waitSeconds(0.6);

    std::optional<core::Connection> battery = menu.openCurrentBattery();
    if (battery) {
        try {
            // Row k must be subject k of Materie, since the simulation totals are found by place
            // and not by id.
            const ExamResults exams = examResultsBySubject(*battery, menu.g().Materie.size());
            const QList<Widget> list = rows();
            for (qsizetype k = 0; k < list.size(); ++k) {
                showFigures(list[k], subjectFigures(*battery, list[k].name(), exams, k));
                co_await engine::nextFrame();
            }
        } catch (const core::DbError &error) {
            // An error ends the loop: rows already filled keep their figures, and Clessidra is
            // still hidden below.
            qCWarning(lcDb).noquote() << error.message();
        }
    }
    clessidra.setPosition({ 0, 0 });
    clessidra.setActive(false);
}

void TopicList::clearStatDett()
{
    statisticaDettCaricata = false;
    SubjectFigures none;
    // The counts are already 0 by default, but the two texts would be empty.
    none.percentage = none.successRate = QStringLiteral("0%");
    for (const Widget &row : rows())
        showFigures(row, none);
}

} // namespace quizmenu
