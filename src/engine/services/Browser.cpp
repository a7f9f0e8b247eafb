#include "engine/services/Browser.h"

#include "engine/log/Categories.h"

#include <QDesktopServices>
#include <QUrl>

namespace engine {

void DesktopBrowser::open(const QString &address)
{
    if (!QDesktopServices::openUrl(QUrl(address)))
        qCWarning(lcEngine).noquote() << "No browser could open" << address;
}

} // namespace engine
