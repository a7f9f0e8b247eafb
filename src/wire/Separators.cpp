/*
 * Defines the two separators that cut a download body into records and fields.
 */
#include "wire/Separators.h"

namespace wire {

const QString recordSeparator = QStringLiteral("§#]");
const QString fieldSeparator = QStringLiteral("|@");

} // namespace wire
