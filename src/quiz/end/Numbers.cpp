#include "quiz/end/Numbers.h"

#include <QLocale>
#include <cmath>

namespace quiz::end {

namespace {
QLocale italiano()
{
    QLocale locale(QLocale::Italian, QLocale::Italy);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}
} // namespace

double arrotondaDueDecimali(double value)
{
    // The default floating-point environment rounds to nearest, ties to even.
    const double hundredths = std::nearbyint(value * 100.0);
    return (hundredths == 0.0 ? 0.0 : hundredths) / 100.0; // never "-0"
}

QString testoDueDecimali(double value)
{
    const QLocale locale = italiano();
    QString text = locale.toString(arrotondaDueDecimali(value), 'f', 2);
    const QString comma = locale.decimalPoint();
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(comma))
        text.chop(comma.size());
    return text;
}

QString testoNumero(float value)
{
    return italiano().toString(value, 'g', 6);
}

} // namespace quiz::end
