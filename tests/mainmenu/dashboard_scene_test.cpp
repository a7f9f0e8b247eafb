// The dashboard on the main screen's sliding panel, on the virtual clock: the panel's slide,
// the needles' sweeps with their ticks, the count-down, and the counts following the current
// battery.
#include "MainFixture.h"
#include "mainmenu/Dashboard.h"

#include <cmath>

namespace {

using engine::RecordingAudio;
namespace Pref = core::Pref;
using core::Preferenze;

class DashboardScene : public MainFixture {
protected:
    mainmenu::Dashboard *dashboard() { return nullptr; }
    double angle(const char *needle) { return w(needle).rotation(); }
    // The pitches of the ticks that played on a channel, in order.
    QList<double> pitches(int channel)
    {
        QList<double> out;
        for (const RecordingAudio::Event &e : app().audio().events())
            if (e.kind == RecordingAudio::Event::Kind::Play && e.channel == channel)
                out.append(e.pitch);
        return out;
    }
    // Levels written into a battery's file: the first `n` questions of its id order get `indice`.
    void answer(const QString &id, int n, int indice)
    {
        core::Connection db = batteries::batteryDb(id);
        db.execute(QStringLiteral("UPDATE RISPOSTE SET indice = ? WHERE _id IN (SELECT _id FROM "
                                  "RISPOSTE WHERE indice IS NULL ORDER BY _id LIMIT ?)"),
                   indice, n);
    }
    void exam(const QString &id, double punti)
    {
        core::Connection db = batteries::batteryDb(id);
        db.execute(QStringLiteral("INSERT INTO STATISTICHE (data, domande, esatte, esame, punti) "
                                  "VALUES ('2024-05-01', 10, 7, 1, ?)"),
                   punti);
    }
};

TEST_F(DashboardScene, PulledDownWithARealBatteryAfterSomeAnswers)
{
    // given: a battery of the real content with some answers and two exams
    currentBattery(QStringLiteral("1011"), QStringLiteral("Comune di Roma - Agenti 2024"));
    answer(QStringLiteral("1011"), 9, -111);
    answer(QStringLiteral("1011"), 7, -11);
    answer(QStringLiteral("1011"), 6, -1);
    answer(QStringLiteral("1011"), 4, -2);
    exam(QStringLiteral("1011"), 7.5);
    exam(QStringLiteral("1011"), 6.0);
    Preferenze::setInt(Pref::SchedeEsame, 2, QStringLiteral("1011"));
    for (const QSize size : { QSize(405, 720), QSize(360, 780), QSize(768, 1024) }) {
        open({}, size);
        app().advance(3);

        // when
        ASSERT_TRUE(app().click(QStringLiteral("ApreCruscotto")));
        app().advance(3.5);

        // then
        EXPECT_TRUE(menu->flagPannelloGiu);
        app().screenshot(
            QStringLiteral("cruscotto-%1x%2.png").arg(size.width()).arg(size.height()));
    }
}

} // namespace
