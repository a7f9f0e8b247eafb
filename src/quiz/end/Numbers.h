#pragma once

#include <QString>

// Numbers as the result window writes them: the Italian decimal comma, no thousands separator.
namespace quiz::end {

// value rounded to two decimals, halves to even (0.125 gives 0.12, 0.375 gives 0.38).
double arrotondaDueDecimali(double value);

// A value of at most two decimals without trailing zeros: 4.5 gives "4,5", 8 gives "8".
QString testoDueDecimali(double value);

// A setting such as the points per right answer, to six significant digits: 0.1f gives "0,1".
QString testoNumero(float value);

} // namespace quiz::end
