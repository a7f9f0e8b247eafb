/*
 * Prepares the report of a faulty question without touching the screen. The labels come from two
 * lookups in the battery file; the description is checked first, then joined with the version, the
 * question id and the ticked faults into one text, which is wrapped as a form for the server.
 * Check before composing, because the composing code applies no limits of its own.
 */
#include "quiz/end/ErrorReport.h"

#include "core/BatteryFile.h"
#include "quiz/end/EndLog.h"
#include "quiz/end/Texts.h"

#include <QCoreApplication>

namespace quiz::end {

namespace {
const QString percorsoSegnalazione = QStringLiteral("/APP_BORAVIA/invio-errore-Boravia741.php");

// Fewer characters than this are not a description.
constexpr int lunghezzaMinima = 15;

// Pairs a member of FaultKinds with its sentence, so one loop can test and append each kind. The
// order of the array is the order in the report.
struct Fault {
    bool FaultKinds::*ticked;
    QString text;
};
const Fault faults[] = {
    { &FaultKinds::OggettoOpt_Ort,
      QStringLiteral(" - Ortografia o grammatica; la domanda contiene errori ortografici o di "
                     "grammatica. ") },
    { &FaultKinds::OggettoOpt_Sba,
      QStringLiteral(" - Risposta sbagliata; la risposta corretta è sbagliata ") },
    { &FaultKinds::OggettoOpt_Mfor,
      QStringLiteral(" - Domanda mal formulata; non si comprende la domanda ") },
    { &FaultKinds::OggettoOpt_Altro, QStringLiteral(" - Altro ") },
};
} // namespace

ReportLabels etichetteSegnalazione(const QString &batteryId, const QString &RecordConcorso,
                                   const QString &RecordMateria, int RecordId)
{
    // The labels start as captions plus the id, so each failure below leaves something fit to
    // show. If the second query throws, the competition name found by the first is kept.
    ReportLabels labels { texts::concorso, texts::materia,
                          texts::numeroDomanda + QString::number(RecordId) };
    try {
        core::BatteryOpening file = core::openBattery(batteryId);
        if (!file.con)
            throw core::DbError(0, QStringLiteral("the battery file cannot be opened"));
        const auto concorsi = file.con->query<core::CONCORSI>(
            QStringLiteral("SELECT COMPLETE_NAME from concorsi WHERE id=? "), RecordConcorso);
        if (!concorsi.isEmpty())
            labels.LblConcorso = texts::concorso + concorsi.first().complete_name;
        const auto materie = file.con->query<core::MATERIE_CONCORSI>(
            QStringLiteral("SELECT NAME FROM MATERIE_CONCORSI WHERE ID_MATERIA=? "), RecordMateria);
        if (!materie.isEmpty())
            labels.LblMateria = texts::materia + materie.first().name;
    } catch (const core::DbError &error) {
        qCWarning(lcQuizEnd).noquote() << "error report labels:" << error.message();
    }
    return labels;
}

std::optional<QString> rifiutoDescrizione(const QString &descrizione)
{
    if (descrizione.isEmpty())
        return texts::inserireMessaggio;
    // The order matters: empty input gets its own message before the general one for short text.
    if (descrizione.size() < lunghezzaMinima)
        return texts::messaggioBreve;
    // The upper limit is measured after trimming because testoSegnalazione sends the trimmed text:
    // 7000 letters followed by blanks still pass.
    if (descrizione.trimmed().size() > descrizioneMassima)
        return texts::messaggioLungo;
    return std::nullopt;
}

QString testoSegnalazione(const QString &versione, int RecordId, const FaultKinds &kinds,
                          const QString &descrizione)
{
    QString text = QStringLiteral("Sistema Android - ") + QStringLiteral("Ver: ") + versione
        + QStringLiteral(" - ") + QStringLiteral(" ID = ") + QString::number(RecordId);
    for (const Fault &fault : faults) {
        if (kinds.*fault.ticked)
            text += fault.text;
    }
    return text + QStringLiteral(" -  MESSAGGIO: ") + descrizione.trimmed();
}

core::FormRequest moduloSegnalazione(const core::Config &config, const QString &testo)
{
    return { core::serverAddress(config, percorsoSegnalazione),
             { { QStringLiteral("messaggio_da_passare"), testo } } };
}

QString versioneApplicazione()
{
    // The version set at run time wins; the one built in serves when none was set.
    const QString set = QCoreApplication::applicationVersion();
    return set.isEmpty() ? QStringLiteral(BORAVIA_APP_VERSION) : set;
}

} // namespace quiz::end
