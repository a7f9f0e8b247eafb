/*
 * Builds the run's settings by laying the user's file over the packaged one. Both go through
 * applyFile, which looks up each entry in the table from keys() and lets that key's parser write
 * the field. A refused value leaves the field as it was, so the packaged file must be applied
 * first. The result is kept in one process-wide slot, filled by setCurrent or, failing that, by
 * the first call of current.
 */
#include "core/Config.h"

#include "core/IniFile.h"
#include "core/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <functional>
#include <optional>

namespace core {

namespace {

// Each key with its parser; a parser gives nothing for a malformed value.
using Apply = std::function<bool(Config &, const QString &)>;

// Takes the value exactly as read, surrounding spaces included, and refuses nothing.
Apply text(QString Config::*field)
{
    return [field](Config &c, const QString &v) {
        c.*field = v;
        return true;
    };
}

// Spaces around the number are allowed, but the rest must be a whole int: " 25 " stores 25, while
// "25s" or a number too large for int is refused and the field keeps its value.
Apply integer(int Config::*field)
{
    return [field](Config &c, const QString &v) {
        bool ok = false;
        const int n = v.trimmed().toInt(&ok);
        if (ok)
            c.*field = n;
        return ok;
    };
}

Apply volume(float Config::*field)
{
    return [field](Config &c, const QString &v) {
        bool ok = false;
        const float n = v.trimmed().toFloat(&ok);
        // Out-of-range values are refused, not clamped: "0.5" is stored, "1.5" leaves the earlier
        // volume. A NaN fails both comparisons and is refused too.
        ok = ok && n >= 0.0f && n <= 1.0f;
        if (ok)
            c.*field = n;
        return ok;
    };
}

// Case and outer spaces do not matter, so " TRUE " and "1" both store true. Words such as "yes"
// match neither list and leave the field alone.
Apply boolean(bool Config::*field)
{
    return [field](Config &c, const QString &v) {
        const QString s = v.trimmed().toLower();
        const bool t = s == QLatin1String("true") || s == QLatin1String("1");
        const bool f = s == QLatin1String("false") || s == QLatin1String("0");
        if (t || f)
            c.*field = t;
        // A recognised "false" counts as success, so the result says whether the value was
        // understood, not what it was.
        return t || f;
    };
}

// The text beside each parser ends the warning "... is not %4" in applyFile, so it should describe
// what that parser accepts. Lookup is by exact key, so "volume" does not find "Volume". A new
// setting needs a row here or applyFile reports it as unknown.
const QHash<QString, std::pair<Apply, const char *>> &keys()
{
    static const QHash<QString, std::pair<Apply, const char *>> table {
        { QStringLiteral("ServerHost"), { text(&Config::ServerHost), "text" } },
        { QStringLiteral("ParolaW"), { text(&Config::ParolaW), "text" } },
        { QStringLiteral("ParolaI"), { text(&Config::ParolaI), "text" } },
        { QStringLiteral("ProbeUrl"), { text(&Config::ProbeUrl), "text" } },
        { QStringLiteral("ProbeMarker"), { text(&Config::ProbeMarker), "text" } },
        { QStringLiteral("CaFile"), { text(&Config::CaFile), "text" } },
        { QStringLiteral("AllowPlainHttpRetry"),
          { boolean(&Config::AllowPlainHttpRetry), "true or false" } },
        { QStringLiteral("Parola"), { text(&Config::Parola), "text" } },
        { QStringLiteral("ParolaQ"), { text(&Config::ParolaQ), "text" } },
        { QStringLiteral("ProtectedStoreKey"), { text(&Config::ProtectedStoreKey), "text" } },
        { QStringLiteral("VersioneDb"), { integer(&Config::VersioneDb), "an integer" } },
        { QStringLiteral("Volume"), { volume(&Config::Volume), "a number from 0 to 1" } },
        { QStringLiteral("LinkAndroid"), { text(&Config::LinkAndroid), "text" } },
        { QStringLiteral("PushUrl"), { text(&Config::PushUrl), "text" } },
        { QStringLiteral("PushTimeout"), { integer(&Config::PushTimeout), "an integer" } },
    };
    return table;
}

// Applies every key of file onto config; returns false when the file cannot be read.
bool applyFile(Config &config, const QString &file)
{
    const IniFile ini = IniFile::read(file);
    if (!ini.readable) {
        qCWarning(lcConfig).noquote()
            << "Configuration file" << file << "cannot be read; its values are ignored";
        return false;
    }
    // Bad lines do not spoil the file: they are reported and the entries that were read are still
    // applied.
    for (const IniFile::Problem &problem : ini.problems)
        qCWarning(lcConfig).noquote()
            << QStringLiteral("Configuration file %1, line %2: %3; the line is ignored")
                   .arg(file)
                   .arg(problem.line)
                   .arg(problem.text);
    // Entries are applied in order, so if a key occurs twice among them the later valid value
    // wins.
    for (const IniFile::Entry &entry : ini.entries) {
        const auto known = keys().constFind(entry.key);
        if (known == keys().constEnd()) {
            qCWarning(lcConfig).noquote()
                << "Configuration file" << file << "has the unknown key" << entry.key;
            continue;
        }
        if (!known->first(config, entry.value))
            qCWarning(lcConfig).noquote()
                << QStringLiteral("Configuration file %1: %2=\"%3\" is not %4; the "
                                  "packaged value is used")
                       .arg(file, entry.key, entry.value, QLatin1String(known->second));
    }
    return true;
}

// The optional tells "nothing set yet" apart from a configuration that holds only default values.
std::optional<Config> &currentSlot()
{
    static std::optional<Config> config;
    return config;
}

} // namespace

Config Config::load(const QString &userFile)
{
    Config config;
    applyFile(config, QStringLiteral(":/config/boravia.ini"));
    if (!userFile.isEmpty()) {
        if (!QFileInfo(userFile).isReadable())
            qCWarning(lcConfig).noquote() << "Configuration file" << userFile
                                          << "cannot be read; the packaged values are used";
        else
            applyFile(config, userFile);
    }
    // Done after both files, so it covers a path from either one: with the program in /opt/app,
    // "certs/ca.pem" becomes "/opt/app/certs/ca.pem". applicationDirPath needs the
    // QCoreApplication object to exist by then.
    if (!config.CaFile.isEmpty() && QDir::isRelativePath(config.CaFile))
        config.CaFile
            = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(config.CaFile);
    return config;
}

// The reference points into the static slot, so one kept by a caller shows the new values after a
// later setCurrent.
const Config &Config::current()
{
    std::optional<Config> &config = currentSlot();
    if (!config)
        config = load();
    return *config;
}

void Config::setCurrent(const Config &config)
{
    currentSlot() = config;
}

} // namespace core
