/*
 * Turns the counts of a finished exam into a STATISTICHE row and stores it. The column helpers fix
 * the text formats, rigaEsame assembles the row, and registraEsame opens the file, prunes and
 * inserts inside one transaction. Pruning picks the oldest row by comparing text, so it depends on
 * the format written by colonnaData.
 */
#include "quiz/end/ExamRecord.h"

#include "core/BatteryFile.h"

#include <QStringList>
#include <charconv>

namespace quiz::end {

namespace {
// Ten stored simulations: the next one makes room first.
constexpr int righeConservate = 10;
} // namespace

QString colonnaData(const QDateTime &moment)
{
    // Year first and zero-padded fields make text comparison follow time; the leading space must
    // be the same on every row or the order breaks.
    return QLatin1Char(' ') + moment.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

QString colonnaTempo(const QString &tempoImpiegato)
{
    return tempoImpiegato.rightJustified(5, QLatin1Char('0'));
}

QString puntiXGruppi(const QList<int> &esattiPerMat, const QList<int> &fattiPerMat)
{
    QStringList groups;
    // The first list sets the number of groups: right answers {3, 5} with given answers {4} yield
    // "3-4,5-0".
    for (qsizetype i = 0; i < esattiPerMat.size(); ++i)
        groups.append(QString::number(esattiPerMat[i]) + QLatin1Char('-')
                      + QString::number(fattiPerMat.value(i, 0)));
    return groups.join(QLatin1Char(','));
}

double colonnaPunti(float punti)
{
    // The shortest decimal that reads back as this float, read as a double.
    char text[32];
    // Widening the float 0.3 directly would give about 0.3000000119; going through the text "0.3"
    // gives the double nearest to 0.3. The text has no terminator, so written.ptr marks its end.
    const auto written = std::to_chars(text, text + sizeof text, punti);
    double value = 0;
    std::from_chars(text, written.ptr, value);
    return value;
}

core::STATISTICHE rigaEsame(const RunCounts &run, const QString &tempoImpiegato,
                            const QDateTime &moment)
{
    core::STATISTICHE row;
    row.data = colonnaData(moment);
    row.domande = run.NrDomandeQuiz;
    row.esatte = run.contaRisposteEsatte;
    row.esame = 1;
    row.tempo = colonnaTempo(tempoImpiegato);
    row.puntiXGruppi = puntiXGruppi(run.esattiPerMat, run.fattiPerMat);
    row.svolti = run.contaRisposte;
    row.punti = punti(run.PuntiQuiz, run.contaRisposteEsatte);
    return row;
}

void EliminaRisultatoVecchio(core::Connection &battery)
{
    const auto rows = battery.query<core::STATISTICHE>(
        QStringLiteral("SELECT data FROM STATISTICHE ORDER BY data"));
    if (rows.size() < righeConservate)
        return;
    // Deletes by moment, so rows sharing the oldest one go together. With ten distinct moments,
    // nine remain and the insert brings back ten.
    battery.execute(QStringLiteral("DELETE FROM STATISTICHE WHERE data =?  "), rows.first().data);
}

void ScriveInDatabaseRisutatoQuiz(core::Connection &battery, const core::STATISTICHE &row)
{
    battery.execute(QStringLiteral("insert into STATISTICHE (inviato, data, domande , esatte, "
                                   "esame, tempo ,puntiXGruppi, svolti, punti ) values "
                                   "(0, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    row.data, row.domande, row.esatte, row.esame, row.tempo, row.puntiXGruppi,
                    row.svolti, colonnaPunti(row.punti));
}

void registraEsame(const QString &batteryId, const core::STATISTICHE &row)
{
    // Never made from the template: a battery file that has gone is told, not replaced.
    core::BatteryOpening file = core::openBattery(batteryId);
    if (!file.con)
        throw core::DbError(0, QStringLiteral("the battery file cannot be opened"));
    core::Transaction transaction(*file.con, core::Transaction::Mode::Immediate);
    // Pruning comes first so the new row cannot be the one removed, even if the clock was set
    // back.
    EliminaRisultatoVecchio(*file.con);
    ScriveInDatabaseRisutatoQuiz(*file.con, row);
    transaction.commit();
}

} // namespace quiz::end
