#pragma once

#include "engine/loop/Step.h"
#include "engine/services/Audio.h"
#include "engine/ui/Widget.h"
#include "presentation/PieGraph.h"
#include "presentation/PieIstoGraph.h"

#include <QHash>
#include <QPointer>
#include <QString>

namespace quizmenu {

class MenuQuiz;

// What the statistics window shows and how it fills: the pie counted up level by level with a
// looping coin sound, the figures, the stored simulations one slot after another with a coin
// tap each, the averages, and a last sound. A new fill, or a clear, stops the one in progress
// (and its looping sound), so an earlier fill never writes over what came after it.
class StatFill {
public:
    // The pie's values, in order.
    enum PieValue { Corretti = 0, CorrVerif = 1, CorrVerif2 = 2, Sbagliati = 3, DaFare = 4 };

    explicit StatFill(MenuQuiz &menu);
    void bind();

    engine::Step CalcolaStat();
    // Everything back to nothing shown: labels "0" ("0:00" for the time), the pie all to do,
    // the legend shown, every slot empty.
    void clear();
    // Plays a chart sound on the screen's own audio source (only while the sound is on).
    void PlayGraphFX(const engine::SoundClip &clip, bool loop, double pitch);

    presentation::PieGraph *pie() const { return Grafico_Q_Svolti; }
    presentation::PieIstoGraph *bar(int slot) const;

private:
    engine::Widget label(const char *name) const { return labels.value(QLatin1String(name)); }
    void setPie(PieValue i, double value) const;

    MenuQuiz &menu;
    QHash<QString, engine::Widget> labels;
    engine::Widget Grafico_Media_Quiz, Leggenda;
    QPointer<presentation::PieGraph> Grafico_Q_Svolti;
    int fills = 0; // counts the fills started; a fill goes on only while it is the last one
};

} // namespace quizmenu
