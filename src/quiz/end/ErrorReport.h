#pragma once

#include "core/Config.h"
#include "core/ServerForms.h"

#include <QString>
#include <optional>

// The report of a faulty question: which question it is, the kinds of fault the user ticks and
// the description, sent to the maker's web server as a form of one field.
namespace quiz::end {

// The labels of the report window.
struct ReportLabels {
    QString LblConcorso;
    QString LblMateria;
    QString LblId;

    bool operator==(const ReportLabels &) const = default;
};

// The question's competition and subject named from the battery file's own catalogue. A name
// that is not found (or a file that cannot be read) leaves its label with the caption alone,
// never another question's name.
ReportLabels etichetteSegnalazione(const QString &batteryId, const QString &RecordConcorso,
                                   const QString &RecordMateria, int RecordId);

// The four kinds of fault, each a toggle of its own: any of them may be ticked together.
struct FaultKinds {
    bool OggettoOpt_Ort = false; // spelling or grammar
    bool OggettoOpt_Sba = false; // the right answer is wrong
    bool OggettoOpt_Mfor = false; // the question cannot be understood
    bool OggettoOpt_Altro = false; // something else
};

// The longest description that goes: at nine bytes a character once form-encoded (a three-byte
// UTF-8 character percent-encoded), the whole report, every kind of fault ticked, stays under
// the server's 64 KiB form limit. The field takes no more.
inline constexpr int descrizioneMassima = 7000;

// Why a description cannot be sent: "" has no message, 14 characters or fewer (counted as
// typed, blanks included) are too short, more than descrizioneMassima without the surrounding
// blanks too long. std::nullopt when it can be sent.
std::optional<QString> rifiutoDescrizione(const QString &descrizione);

// The field "messaggio_da_passare": system, version, question id, the texts of the ticked kinds
// of fault in their fixed order, and the description without its surrounding blanks.
QString testoSegnalazione(const QString &versione, int RecordId, const FaultKinds &kinds,
                          const QString &descrizione);

// The form of the report, to the error script of the maker's web server.
core::FormRequest moduloSegnalazione(const core::Config &config, const QString &testo);

// The application's version, as the report names it.
QString versioneApplicazione();

} // namespace quiz::end
