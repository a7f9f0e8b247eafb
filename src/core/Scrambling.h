#pragma once

#include <QString>

namespace core {

// Answers 1 and 3 are stored scrambled: each UTF-16 code unit XOR the key's unit at the same
// position modulo the key length. The same call scrambles and unscrambles; "" gives "", an
// empty key gives the value unchanged. The result may hold any code unit, NUL included.
QString EncryptDecrypt(const QString &value, const QString &key);

} // namespace core
