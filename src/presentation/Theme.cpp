/*
 * Keeps one look for the whole process and a list of the live Theme objects. Each object joins the
 * list when built and leaves it when destroyed. setLook() replaces the look and then signals the
 * listed objects, whose themed properties read it back through current().
 */
#include "presentation/Theme.h"

#include <QList>

namespace presentation {

namespace {
// Everything runs on the main thread: no lock.
QList<Theme *> &live()
{
    static QList<Theme *> singletons;
    return singletons;
}
ThemeLook &inForce()
{
    static ThemeLook look = Theme::defaultLook();
    return look;
}
} // namespace

Theme::Theme(QObject *parent)
    : QObject(parent)
{
    live().append(this);
}

Theme::~Theme()
{
    live().removeOne(this);
}

void Theme::setLook(const ThemeLook &look)
{
    if (look == inForce())
        return;
    // Stored before the signals go out, since bindings read the colours again while changed() is
    // being emitted.
    inForce() = look;
    for (Theme *theme : live())
        Q_EMIT theme->changed();
}

const ThemeLook &Theme::current()
{
    return inForce();
}

const ThemeLook &Theme::defaultLook()
{
    static const ThemeLook look { QColor(Qt::white),
                                  QColor(Qt::white),
                                  QColor(Qt::white),
                                  QColor(0x12, 0x0d, 0x0a, 0x8c),
                                  QColor(0x10, 0x12, 0x16, 0xa6),
                                  QColor(Qt::white) };
    return look;
}

} // namespace presentation
