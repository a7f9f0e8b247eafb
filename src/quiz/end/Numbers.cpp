/*
 * Formats a float in a fixed Italian locale, so the device's own language cannot change the
 * decimal sign.
 */
#include "quiz/end/Numbers.h"

#include <QLocale>

namespace quiz::end {

namespace {
QLocale italiano()
{
    QLocale locale(QLocale::Italian, QLocale::Italy);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}
} // namespace

QString testoNumero(float value)
{
    return italiano().toString(value, 'g', 6);
}

} // namespace quiz::end
