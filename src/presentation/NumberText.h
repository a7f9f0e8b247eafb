#pragma once

#include <QString>

namespace presentation {

// value rounded to two decimals, halves to even (0.125 gives 0.12, 0.375 gives 0.38).
double roundedToHundredths(double value);

// A number as the screens write it: the Italian decimal comma, at most two decimals, no
// trailing zeros, no thousands separator: 13.25 gives "13,25", 4.5 gives "4,5", 8 gives "8".
QString decimalText(double value);

} // namespace presentation
