/*
 * Formats numbers for display by rounding to hundredths, writing two Italian decimals and trimming
 * the end.
 */
#include "presentation/NumberText.h"

#include <QLocale>
#include <cmath>

namespace presentation {

double roundedToHundredths(double value)
{
    // The default floating-point environment rounds to nearest, ties to even.
    const double hundredths = std::nearbyint(value * 100.0);
    return (hundredths == 0.0 ? 0.0 : hundredths) / 100.0; // never "-0"
}

QString decimalText(double value)
{
    QLocale italian(QLocale::Italian, QLocale::Italy);
    italian.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = italian.toString(roundedToHundredths(value), 'f', 2);
    const QString comma = italian.decimalPoint();
    // The comma stops the trimming, so zeros of the whole part survive: "10,00" becomes "10," and
    // then "10".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(comma))
        text.chop(comma.size());
    return text;
}

} // namespace presentation
