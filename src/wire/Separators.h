#pragma once

#include <QString>

namespace wire {

// A download body is a list of records cut at this separator; a record is a list of fields.
extern const QString recordSeparator; // "§#]"
extern const QString fieldSeparator; // "|@"

} // namespace wire
