/*
 * Checks an address and hands it to the subclass's show() only if it passes; an empty URL is the
 * sign of refusal.
 */
#include "engine/services/Browser.h"

#include "engine/log/Categories.h"

#include <QDesktopServices>

namespace engine {

QUrl Browser::openable(const QString &address)
{
    // Strict parsing makes a malformed address invalid instead of repairing it.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // "https:page" has an allowed scheme but no host, so it is refused too.
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return {};
    return url;
}

bool Browser::open(const QString &address)
{
    const QUrl url = openable(address);
    if (url.isEmpty()) {
        qCWarning(lcEngine).noquote() << "Refused to open" << address;
        return false;
    }
    show(url);
    return true;
}

void DesktopBrowser::show(const QUrl &address)
{
    if (!QDesktopServices::openUrl(address))
        qCWarning(lcEngine).noquote() << "No browser could open" << address.toDisplayString();
}

} // namespace engine
