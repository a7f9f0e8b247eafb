#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace engine {

// Term translation for the few texts that pass through it. A term without a translation in the
// current language reads as itself. The language is "Italian" until set otherwise.
class Localisation {
public:
    Localisation();

    QString language() const { return current; }
    // Only known languages are taken; false otherwise.
    bool setLanguage(const QString &language);
    QStringList languages() const { return known; }
    QString translate(const QString &term) const;
    // Adds (or extends) a language.
    void addTranslations(const QString &language, const QHash<QString, QString> &terms);
    // Reads "term=translation" lines (UTF-8; "#" comments) from a package text resource.
    bool loadResource(const QString &language, const QString &resourcePath);

private:
    QString current;
    QStringList known;
    QHash<QString, QHash<QString, QString>> tables;
};

} // namespace engine
