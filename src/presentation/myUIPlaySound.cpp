#include "presentation/myUIPlaySound.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "presentation/MySoundPlayer.h"
#include "presentation/SoundSettings.h"

namespace presentation {

myUIPlaySound::myUIPlaySound(QObject *parent)
    : QObject(parent)
{
}

void myUIPlaySound::componentComplete()
{
    auto *item = qobject_cast<QQuickItem *>(parent());
    engine::Engine *runtime = engine::Engine::of(this);
    MySoundPlayer *player = MySoundPlayer::Instance();
    attach(item, runtime ? &runtime->audio() : nullptr, player ? &player->settings() : nullptr);
}

void myUIPlaySound::attach(QQuickItem *item, engine::Audio *output, const SoundSettings *rules)
{
    widget = item;
    audio = output;
    settings = rules;
    if (!item)
        return;
    // Shown and hidden on screen: a widget shown with its scene counts as shown when the scene
    // comes on screen, and as hidden when the scene leaves it (or the widget is destroyed).
    // Off screen (a scene being built or taken down) its visibility changes count for nothing.
    connect(item, &QQuickItem::visibleChanged, this, [this] {
        if (!widget || !widget->window())
            return;
        if (widget->isVisible())
            onShown();
        else
            onHidden();
    });
    connect(item, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
        if (!widget || !widget->isVisible())
            return;
        if (window)
            onShown();
        else
            onHidden();
    });
    if (item->window() && item->isVisible()) // made straight onto the screen (a row)
        onShown();
    if (auto *node = qobject_cast<engine::ui::Node *>(item)) {
        connect(node, &engine::ui::Node::hoveredChanged, this, &myUIPlaySound::onHover);
        connect(node, &engine::ui::Node::pressedChanged, this, &myUIPlaySound::onPress);
        connect(node, &engine::ui::Node::clicked, this, &myUIPlaySound::onClick);
    }
}

bool myUIPlaySound::canPlay() const
{
    if (!enabled)
        return false;
    auto *button = qobject_cast<engine::ui::Button *>(widget.data());
    return !button || button->isEnabled();
}

void myUIPlaySound::Play()
{
    if (!audio || !settings || !settings->SuonoON() || audioClip.isEmpty())
        return;
    audio->playOneShot(audioClip, volume, pitch);
}

void myUIPlaySound::onShown()
{
    if (trigger == OnShow)
        Play();
}

void myUIPlaySound::onHidden()
{
    if (trigger == OnHide)
        Play();
}

void myUIPlaySound::onHover(bool over)
{
    if (trigger == OnMouseOver) {
        if (over == mIsOver)
            return;
        mIsOver = over;
    }
    if (canPlay() && ((over && trigger == OnMouseOver) || (!over && trigger == OnMouseOut)))
        Play();
}

void myUIPlaySound::onPress(bool down)
{
    if (trigger == OnPress) {
        if (down == mIsOver)
            return;
        mIsOver = down;
    }
    if (canPlay() && ((down && trigger == OnPress) || (!down && trigger == OnRelease)))
        Play();
}

void myUIPlaySound::onClick()
{
    if (canPlay() && trigger == OnClick)
        Play();
}

} // namespace presentation
