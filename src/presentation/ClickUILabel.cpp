/*
 * Connects a label's click to the browser. On completion the object attaches to its QML parent,
 * and each click looks up the link under the engine's last touch.
 */
#include "presentation/ClickUILabel.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "presentation/Categories.h"

namespace presentation {

ClickUILabel::ClickUILabel(QObject *parent)
    : QObject(parent)
{
}

bool ClickUILabel::opensNothing(const QString &link)
{
    return link.isEmpty() || link == QLatin1String("affilia")
        || link == QLatin1String("impostazioni");
}

void ClickUILabel::componentComplete()
{
    attach(engine::Widget(qobject_cast<QQuickItem *>(parent())), engine::Engine::of(this));
}

void ClickUILabel::attach(const engine::Widget &widget, engine::Engine *engine)
{
    label = widget;
    runtime = engine;
    // A parent that is not a Label gets no connection, so its clicks never reach OnClick().
    if (auto *text = label.as<engine::ui::Label>()) {
        text->setCatchesTouches(true);
        connect(text, &engine::ui::Node::clicked, this, &ClickUILabel::OnClick);
    }
}

void ClickUILabel::OnClick()
{
    if (!runtime)
        return;
    const QString link = label.linkAt(runtime->lastTouch());
    if (!opensNothing(link))
        runtime->browser().open(link);
    // Logged for links that open nothing too; the X and Y mark the ends, so an empty link reads
    // "XY".
    qCInfo(lcPresentation).noquote()
        << QStringLiteral("Clicked on: X") + link + QStringLiteral("Y");
}

} // namespace presentation
