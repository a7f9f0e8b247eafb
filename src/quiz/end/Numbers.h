#pragma once

#include <QString>

// Numbers as the result window writes them: the Italian decimal comma, no thousands separator
// (values of two decimals: presentation::decimalText).
namespace quiz::end {

// A setting such as the points per right answer, to six significant digits: 0.1f gives "0,1".
QString testoNumero(float value);

} // namespace quiz::end
