/*
 * Turns an INI file into a Settings value. An unreadable or malformed file, or an empty required
 * key, throws; the paths and the version number have defaults instead.
 */
#include "Settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <stdexcept>

namespace {

// QSettings reads "a,b" as a list; the configuration's values are single texts.
QString text(const QSettings &ini, const char *key)
{
    const QVariant value = ini.value(QLatin1String(key));
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                    : value.toString();
}

// Keeps only the path of an address, dropping host and query. The fallback serves a missing key
// and also an address without a path, such as a scheme and host alone.
QString pathOf(const QSettings &ini, const char *key, const char *fallback)
{
    const QString address = text(ini, key);
    const QString path = address.isEmpty() ? QString() : QUrl(address).path();
    return path.isEmpty() ? QString::fromLatin1(fallback) : path;
}

} // namespace

Settings readSettings(const QString &iniFile)
{
    // QSettings reports no error for a file that does not exist, so this is tested first.
    if (!QFileInfo(iniFile).isReadable())
        throw std::invalid_argument("cannot read the configuration " + iniFile.toStdString());
    const QSettings ini(iniFile, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw std::invalid_argument("the configuration " + iniFile.toStdString()
                                    + " is not a readable INI file");
    Settings s;
    s.parola = text(ini, "keys/Parola");
    s.probeMarker = text(ini, "server/ProbeMarker");
    if (s.parola.isEmpty() || s.probeMarker.isEmpty())
        throw std::invalid_argument("the configuration " + iniFile.toStdString()
                                    + " needs [keys] Parola and [server] ProbeMarker");
    s.downloadPath = pathOf(ini, "server/ParolaW", "/APP_BORAVIA/scarica-batteria-boravia.php");
    s.picturesPath = pathOf(ini, "server/ParolaI", "/APP_BORAVIA/img");
    // Strips repeated slashes too: "/img//" becomes "/img", and a lone "/" becomes empty.
    while (s.picturesPath.endsWith(QLatin1Char('/')))
        s.picturesPath.chop(1);
    s.probePath = pathOf(ini, "server/ProbeUrl", "/probe.html");
    s.pushPath = pathOf(ini, "push/PushUrl", "/push");
    while (s.pushPath.endsWith(QLatin1Char('/')))
        s.pushPath.chop(1);
    // The default 1 covers only an absent key; text that is not a number gives 0.
    s.versioneDb = ini.value(QStringLiteral("app/VersioneDb"), 1).toInt();
    return s;
}
