/*
 * Fills the statistics window step by step in a coroutine, after reading all the figures from the
 * battery in one go. bind must run first, since it looks up the widgets that the fill and clear
 * write to. CalcolaStat draws the pie with its labels, then a column for each simulation, then the
 * averages; clear empties the same widgets. Both raise fills, and a running fill compares its own
 * number with it after each wait and leaves when they differ.
 */
#include "quizmenu/StatFill.h"

#include "core/GlobalGen.h"
#include "core/Logging.h"
#include "engine/loop/Waits.h"
#include "presentation/PieGraph.h"
#include "presentation/PieIstoGraph.h"
#include "quizmenu/MenuQuiz.h"
#include "quizmenu/StatFigures.h"

namespace quizmenu {

using engine::Widget;

namespace {
// Drives both bind and clear. A name missing here is not in the hash, so label() would return a
// default Widget for it.
const char *const labelNames[] = {
    "TestoCorretti", "TestoCorrVerif",    "TestoCorrVerif2",  "TestoSbagliati",
    "TestoDaFare",   "TestoNumeroSvolto", "TestoPercSvolto",  "TestoPercCorretto",
    "TestoSchede",   "TestoMediaPunti",   "TestoMediaEsatti", "TestoMediaTempo",
};
// A slot's parts.
enum SlotPart { Colonna = 0, Segno = 1, Punti = 2 };
} // namespace

StatFill::StatFill(MenuQuiz &menu)
    : menu(menu)
{
}

void StatFill::bind()
{
    for (const char *name : labelNames)
        labels.insert(QLatin1String(name), menu.find(QLatin1String(name)));
    Grafico_Q_Svolti = menu.find(QStringLiteral("Grafico_Q_Svolti")).as<presentation::PieGraph>();
    Grafico_Media_Quiz = menu.find(QStringLiteral("Grafico_Media_Quiz"));
    Leggenda = menu.find(QStringLiteral("Leggenda"));
}

// Goes from the slot to its Colonna child and then to the graph on it. Callers test the result for
// null before using it.
presentation::PieIstoGraph *StatFill::bar(int slot) const
{
    return Grafico_Media_Quiz.child(slot).child(Colonna).as<presentation::PieIstoGraph>();
}

void StatFill::setPie(PieValue i, double value) const
{
    // The QPointer turns null when the graph is destroyed, which can happen between two steps of
    // the animation.
    if (Grafico_Q_Svolti) {
        Grafico_Q_Svolti->setValue(i, value);
        Grafico_Q_Svolti->UpdateGraph();
    }
}

void StatFill::PlayGraphFX(const engine::SoundClip &clip, bool loop, double pitch)
{
    if (!menu.g().SuonoON || !menu.audioSource)
        return;
    // One source carries all the chart sounds, so the looping coin sound ends when the first
    // simulation's tap, or the closing sound if there are no simulations, starts.
    menu.audioSource->stop();
    menu.audioSource->play(clip, menu.g().Volume, pitch, loop);
}

engine::Step StatFill::CalcolaStat()
{
    // Each fill keeps its own number: if fill 3 is waiting when clear raises fills to 4, it finds
    // 3 != 4 on waking and ends.
    const int fill = ++fills;
    const auto superseded = [this, fill] { return fill != fills; };
    const engine::Scheduler &clock = menu.scheduler();
    co_await engine::waitSeconds(0.9);
    // Checked before the battery is opened, so a fill cancelled during the first wait runs no
    // query.
    if (superseded())
        co_return;

    stat::Figures f;
    {
        std::optional<core::Connection> battery = menu.openCurrentBattery();
        // Without a battery, or after a database error, the fill ends before any widget is
        // changed.
        if (!battery)
            co_return;
        try {
            f = stat::figuresOf(*battery, menu.Last_Id_Concorso());
        } catch (const core::DbError &error) {
            qCWarning(lcDb).noquote() << error.message();
            co_return;
        }
    } // the battery's connection goes before the animation
    if (Grafico_Q_Svolti) {
        Grafico_Q_Svolti->setValues({ 0, 0, 0, 0, 1 });
        Grafico_Q_Svolti->UpdateGraph();
    }
    for (const char *name : { "TestoSbagliati", "TestoCorretti", "TestoDaFare", "TestoPercSvolto",
                              "TestoCorrVerif", "TestoCorrVerif2" })
        label(name).setText(QStringLiteral("0"));
    for (int j = 0; j < stat::chartSlots; ++j)
        Grafico_Media_Quiz.child(j).child(Segno).setActive(false);

    // Refers into f, which lives in the coroutine's frame and so outlasts the waits.
    const stat::LevelCounts &levels = f.levels;
    // The questions still to do go in at their full number and the levels climb beside them: with
    // 60 of 100 to do, the sum of the values starts at 60 and grows towards 100.
    setPie(DaFare, levels.notDone());
    // Told with its wedge, so the legend never says 0 beside the largest part of the pie.
    label("TestoDaFare").setText(QString::number(levels.notDone()));
    label("TestoNumeroSvolto").setText(QString::number(levels.done()));
    PlayGraphFX(menu.g().SuonoCoinTap, true, 4);

    const std::pair<PieValue, int> counts[] = { { Corretti, levels.c },
                                                { CorrVerif, levels.cc },
                                                { CorrVerif2, levels.cc2 },
                                                { Sbagliati, levels.s } };
    // Paired with counts by index, so both arrays must keep the same order.
    const char *countLabels[]
        = { "TestoCorretti", "TestoCorrVerif", "TestoCorrVerif2", "TestoSbagliati" };
    for (int k = 0; k < 4; ++k) {
        const auto [value, n] = counts[k];
        const Widget shown = label(countLabels[k]);
        // A level of 0 yields no values: there is no wait, and the lines after the loop write its
        // 0.
        for (const int i : stat::countingValues(n)) {
            setPie(value, i);
            shown.setText(QString::number(i));
            co_await engine::waitFrameTimes(clock, 0.2);
            // Another fill or a clear can only come in while this one is suspended, so the test
            // follows each wait and precedes the next write.
            if (superseded())
                co_return;
        }
        setPie(value, stat::drawnValue(n, levels.t));
        // The steps may jump over the last number: 50 climbs 1, 3, … 49 and becomes 50 here.
        shown.setText(QString::number(n));
    }

    label("TestoDaFare").setText(QString::number(levels.notDone()));
    label("TestoPercSvolto").setText(f.percSvolto);
    label("TestoPercCorretto").setText(f.percCorretto);
    label("TestoSchede").setText(QString::number(f.schede));

    if (f.simulations.size() > 4)
        Leggenda.setActive(false);
    // The query behind simulations is limited to chartSlots rows, so j stays within the slots that
    // clear empties.
    for (int j = 0; j < f.simulations.size(); ++j) {
        const core::STATISTICHE &row = f.simulations[j];
        const Widget slot = Grafico_Media_Quiz.child(j);
        slot.child(Punti).setActive(true);
        slot.child(Punti).setText(stat::scoreText(row.punti));
        if (presentation::PieIstoGraph *column = bar(j)) {
            // The column is split in two: 25 esatte out of 38 svolti give 25 and 13. Its full
            // height is set apart, from domande.
            column->setValues({ double(row.esatte), double(row.svolti - row.esatte) });
            column->setNumVisibile(0, true);
            column->setTotaleFisso(row.domande);
            column->UpdateGraph();
        }
        co_await engine::waitFrameTimes(clock, 4);
        if (superseded())
            co_return;
        PlayGraphFX(menu.g().SuonoCoinTap, false, 1);
    }

    if (f.averages.punti)
        label("TestoMediaPunti").setText(*f.averages.punti);
    if (f.averages.esatte)
        label("TestoMediaEsatti").setText(*f.averages.esatte);
    label("TestoMediaTempo").setText(f.averages.tempo);
    PlayGraphFX(menu.g().SuonoOK, false, 2);
}

void StatFill::clear()
{
    // A fill in progress ends here, and its looping sound with it.
    ++fills;
    // Stopped directly, because PlayGraphFX returns before its stop when the sound has been
    // switched off in the meantime.
    if (menu.audioSource)
        menu.audioSource->stop();
    for (const char *name : labelNames)
        label(name).setText(QStringLiteral("0"));
    // Replaces the "0" that the loop has just written to this label as well.
    label("TestoMediaTempo").setText(QStringLiteral("0:00"));
    if (Grafico_Q_Svolti) {
        Grafico_Q_Svolti->setValues({ 0, 0, 0, 0, 1 });
        Grafico_Q_Svolti->UpdateGraph();
    }
    Leggenda.setActive(true);
    for (int j = 0; j < stat::chartSlots; ++j) {
        const Widget slot = Grafico_Media_Quiz.child(j);
        if (presentation::PieIstoGraph *column = bar(j)) {
            column->setValues({ 0, 0 });
            column->setNumVisibile({ false, false });
            column->Reset();
            column->UpdateGraph();
        }
        slot.child(Segno).setActive(false);
        slot.child(Punti).setActive(false);
    }
}

} // namespace quizmenu
