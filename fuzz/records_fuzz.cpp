// Record splitting, GetDataValue and readQuestion over any decoded body.
#include "FuzzInput.h"
#include "wire/Records.h"
#include "wire/Separators.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Bytes that are not valid UTF-8 become replacement characters here, so the checks below
    // compare against this text and not against the raw input.
    const QString body = QString::fromUtf8(fuzz::bytes(data, size));
    const QStringList records = wire::splitRecords(body);
    fuzz::check(!records.isEmpty(), "a body has at least one record");
    // This holds only if splitting keeps empty records: a body that ends in a separator must yield
    // an empty last one.
    fuzz::check(records.join(wire::recordSeparator) == body, "the records join back to the body");
    wire::recordCount(records.first());
    for (const QString &record : records) {
        for (const QString &key : { wire::keys::count, wire::keys::id, wire::keys::testo,
                                    wire::keys::corretta, wire::keys::idConcorso })
            fuzz::check(!wire::GetDataValue(record, key).contains(wire::fieldSeparator),
                        "a value ends at the field separator");
        const auto question = wire::readQuestion(record);
        if (!question)
            continue;
        // Writing an accepted question and reading it again must give an equal one;
        // std::invalid_argument is the only exception taken as a refusal.
        try {
            fuzz::check(wire::readQuestion(wire::writeRecord(*question)) == question,
                        "readQuestion(writeRecord(q)) == q");
        } catch (const std::invalid_argument &) {
            // a value that holds a separator cannot be written back: refused, not mangled
        }
    }
    return 0;
}
