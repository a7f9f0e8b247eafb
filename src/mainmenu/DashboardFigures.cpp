/*
 * Turns a battery's file into the dashboard's figures and the figures into what the gauges show.
 * leggiConteggi opens the file and counts its questions by their INDICE value; the methods of
 * Conteggi derive shares and level from those counts alone, and the free functions at the end map
 * values to angles, colours and texts. A file that does not open or a failing query gives no
 * result rather than partial counts.
 */
#include "mainmenu/DashboardFigures.h"

#include "core/BatteryFile.h"
#include "core/Records.h"
#include "mainmenu/MainLog.h"
#include "mainmenu/SettingsValidation.h"

#include <cmath>

namespace mainmenu {

namespace {
// The statement must name its result Count, the field read here; no row counts as 0.
int conta(core::Connection &db, const QString &sql)
{
    const auto rows = db.query<core::IntWrapper>(sql);
    return rows.isEmpty() ? 0 : rows.first().Count;
}

// Halves go to the even neighbour (the default rounding mode).
double roundHalfEven(double x)
{
    return std::nearbyint(x);
}
} // namespace

float Conteggi::FattiSuTot() const
{
    // An empty battery would divide by zero, so it gives 0.
    return QuizTotali == 0 ? 0.0f : float(double(fatti()) / double(QuizTotali));
}

float Conteggi::Livello() const
{
    if (QuizTotali == 0)
        return 0;
    const double t = QuizTotali;
    // With 100 questions, 30 right once, 20 twice and 10 three times in a row, this is 10 · (0.1 +
    // 0.1 + 0.1) = 3. Wrong answers add nothing.
    const double livello = 10 * (Riconfermati / t + (esatti / t) / 3 + (confermati / t) * 0.5);
    return float(livello > 10 ? 10 : livello);
}

int Conteggi::percentualeEsatte() const
{
    if (fatti() == 0)
        return 0;
    // 1 right of 8 gives 12.5, shown as 12; 3 of 8 gives 37.5, shown as 38.
    const float p = float(totaleEsatti()) / float(fatti()) * 100.0f;
    return int(roundHalfEven(p));
}

std::optional<Conteggi> leggiConteggi(const QString &idConcorso)
{
    core::BatteryOpening file = core::openBattery(idConcorso);
    if (!file.opened())
        return std::nullopt;
    try {
        core::Connection &db = *file.con;
        Conteggi c;
        // COUNT(*) rather than COUNT(_ID): the same number (_id is the primary key, never null),
        // but SQLite counts the whole table from an index instead of reading every row (a long
        // frame for 100,000 questions). The counts by level read the index on INDICE.
        c.QuizTotali = conta(db, QStringLiteral("SELECT COUNT(*) AS Count FROM RISPOSTE "));
        c.esatti = conta(
            db, QStringLiteral("SELECT COUNT(_ID) AS Count FROM RISPOSTE WHERE INDICE =-1 "));
        c.confermati = conta(
            db, QStringLiteral("SELECT COUNT(_ID) AS Count FROM RISPOSTE WHERE INDICE =-11 "));
        c.Riconfermati = conta(
            db, QStringLiteral("SELECT COUNT(_ID) AS Count FROM RISPOSTE WHERE INDICE =-111 "));
        c.errati = conta(
            db, QStringLiteral("SELECT COUNT(_ID) AS Count FROM RISPOSTE WHERE INDICE =-2 "));
        const auto media = db.query<core::IntWrapperAvg>(
            QStringLiteral("SELECT avg(punti) as Avg FROM STATISTICHE"));
        c.media = media.isEmpty() ? 0 : media.first().Avg;
        return c;
    } catch (const core::DbError &error) {
        qCWarning(lcMainMenu).noquote() << "dashboard counts:" << error.message();
        return std::nullopt;
    }
}

std::optional<int> domandeBatteria(const QString &idConcorso)
{
    // Here an empty id means no battery and is turned away, while leggiConteggi passes it on to
    // openBattery.
    if (idConcorso.isEmpty())
        return std::nullopt;
    core::BatteryOpening file = core::openBattery(idConcorso);
    if (!file.opened())
        return std::nullopt;
    try {
        return conta(*file.con, QStringLiteral("SELECT COUNT(*) AS Count FROM RISPOSTE"));
    } catch (const core::DbError &error) {
        qCWarning(lcMainMenu).noquote() << "battery question count:" << error.message();
        return std::nullopt;
    }
}

double angoloLancetta(float v)
{
    using namespace cruscotto;
    // The minus turns the needle clockwise as v grows: 0.5 gives -90 - 131.5 = -221.5.
    return Amin + (Amax - Amin) * double(-v);
}

int livelloMostrato(float v)
{
    const float n = v * 10.0f;
    // 0.25 gives 2.5 and so 2, 0.75 gives 7.5 and so 8. The dashboard takes the colour from this
    // rounded level, so label and colour agree.
    return int(roundHalfEven(n));
}

QColor coloreLivello(int livello)
{
    return livello < 7 ? QColor::fromRgbF(0.8f, 0, 0, 1)
                       : QColor::fromRgbF(0.09411765f, 0.5294118f, 0.16862746f, 1);
}

QString testoMedia(float media)
{
    // Scaling by 100 before rounding keeps two decimals: 7.125 becomes 712.5, then 712, then 7.12.
    return writeDecimal(roundHalfEven(double(media) * 100) / 100);
}

QString testoConteggio(double z)
{
    return z > -1 ? QString::number(qint64(roundHalfEven(z))) : QStringLiteral("0");
}

} // namespace mainmenu
