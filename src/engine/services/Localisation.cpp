/*
 * Looks terms up in one table per language. A language becomes known when translations are added
 * for it, so that must happen before setLanguage() can choose it.
 */
#include "engine/services/Localisation.h"

#include "engine/services/Resources.h"

namespace engine {

Localisation::Localisation()
    : current(QStringLiteral("Italian"))
    , known({ QStringLiteral("Italian") })
{
}

bool Localisation::setLanguage(const QString &language)
{
    if (!known.contains(language))
        return false;
    current = language;
    return true;
}

QString Localisation::translate(const QString &term) const
{
    // The starting language is known without having a table, so its terms come back unchanged
    // until some are added.
    const auto table = tables.constFind(current);
    if (table == tables.cend())
        return term;
    return table->value(term, term);
}

void Localisation::addTranslations(const QString &language, const QHash<QString, QString> &terms)
{
    if (!known.contains(language))
        known.append(language);
    QHash<QString, QString> &table = tables[language];
    // A term added again takes the new text; the others stay.
    for (auto it = terms.cbegin(); it != terms.cend(); ++it)
        table.insert(it.key(), it.value());
}

bool Localisation::loadResource(const QString &language, const QString &resourcePath)
{
    const QString text = Resources::text(resourcePath);
    // An empty text adds nothing, so the language does not become known through it.
    if (text.isEmpty())
        return false;
    QHash<QString, QString> terms;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        // Only the first "=" splits: "a=b=c" gives "a" the text "b=c". Lines without one, or with
        // nothing before it, are skipped.
        const qsizetype at = line.indexOf(QLatin1Char('='));
        if (at > 0)
            terms.insert(
                line.left(at),
                QString(line.mid(at + 1)).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
    }
    addTranslations(language, terms);
    return true;
}

} // namespace engine
