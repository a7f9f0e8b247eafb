/*
 * Gives controllers one handle for different kinds of item. A call meant for certain types asks
 * the item for each in turn and forwards to the first that fits; if none does, a setter does
 * nothing and a getter returns an empty value. Positions are converted between Qt Quick's pixels,
 * counted from the top left with y down, and world units, counted from the stage's centre with y
 * up. Deletion takes two steps: destroy() puts items in a shared list, and deleteDestroyed() has
 * to run later to delete them.
 */
#include "engine/ui/Widget.h"

#include "engine/log/Categories.h"
#include "engine/ui/Button.h"
#include "engine/ui/Children.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Template.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Window.h"
#include "engine/ui/WrapList.h"

#include <QHash>
#include <QSet>
#include <cmath>

namespace engine {

using namespace engine::ui;

namespace {
// Guarded pointers, because an item in the list may be deleted in another way first, for example
// together with its parent; its entry then reads null.
QList<QPointer<QQuickItem>> &destroyed()
{
    static QList<QPointer<QQuickItem>> list;
    return list;
}

// Searches depth first, a child before its own descendants and its whole subtree before the next
// sibling. With children A and B, a match deep inside A therefore wins over B itself. The starting
// item is not tested.
QQuickItem *firstNamed(QQuickItem *item, const QString &name)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = firstNamed(child, name))
            return found;
    }
    return nullptr;
}

// A name a controller looks for and the scene lacks is a fault of the scene or of the code,
// which would otherwise only show as a widget that silently stays as it is.
void reportMissing(QQuickItem *searched, const QString &name)
{
    // Each name is logged once per searched item, so a lookup repeated on every refresh does not
    // flood the log.
    static QHash<const QQuickItem *, QSet<QString>> reported;
    auto it = reported.find(searched);
    if (it == reported.end()) {
        it = reported.insert(searched, {});
        // The key is an address, which a later item may be given again. Without the removal, that
        // item would inherit the old one's names and its own misses would go unlogged. The
        // connection is made once, when the entry is created.
        QObject::connect(searched, &QObject::destroyed, [searched] { reported.remove(searched); });
    }
    if (it->contains(name))
        return;
    it->insert(name);
    qCWarning(lcUi).noquote() << "No widget" << name << "in" << searched->objectName();
}
} // namespace

Widget::Widget(QQuickItem *item)
    : ref(item)
{
}

QString Widget::name() const
{
    return ref ? ref->objectName() : QString();
}

void Widget::setName(const QString &name) const
{
    if (ref)
        ref->setObjectName(name);
}

// Each part of a path is looked for at any depth below the match of the part before it, so "a/b"
// finds a b that is not a direct child of a. Only the first a is tried: if it holds no b, the
// search fails even when a second a has one. Empty parts are skipped, so "a//b" means the same as
// "a/b". A miss is logged and gives an empty widget.
Widget Widget::find(const QString &nameOrPath) const
{
    if (!ref || nameOrPath.isEmpty())
        return {};
    QQuickItem *at = ref;
    const QStringList parts = nameOrPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        at = firstNamed(at, part);
        if (!at)
            break;
    }
    if (!at)
        reportMissing(ref, nameOrPath);
    return Widget(at);
}

Widget Widget::child(int index) const
{
    const QList<Node *> list = toolkitChildren(ref);
    return index >= 0 && index < list.size() ? Widget(list[index]) : Widget();
}

int Widget::childCount() const
{
    return int(toolkitChildren(ref).size());
}

QList<Widget> Widget::children() const
{
    QList<Widget> result;
    const QList<Node *> list = toolkitChildren(ref);
    for (Node *node : list)
        result.append(Widget(node));
    return result;
}

Widget Widget::parent() const
{
    return ref ? Widget(ref->parentItem()) : Widget();
}

// A plain item has no active state of its own here, so its visibility stands in. Qt Quick reports
// that as false under a hidden ancestor too, even if the item itself was never hidden.
bool Widget::isActive() const
{
    if (auto *node = as<Node>())
        return node->isActive();
    return ref && ref->isVisible();
}

bool Widget::isActiveInHierarchy() const
{
    // isVisible() already takes the ancestors into account, so no walk up the tree is needed.
    return ref && ref->isVisible();
}

void Widget::setActive(bool active) const
{
    if (auto *node = as<Node>())
        node->setActive(active);
    else if (ref)
        ref->setVisible(active);
}

QString Widget::text() const
{
    if (auto *label = as<Label>())
        return label->text();
    if (auto *button = as<Button>())
        return button->text();
    if (auto *input = as<Input>())
        return input->text();
    if (auto *toggle = as<Toggle>())
        return toggle->text();
    // For a popup list the text is the chosen value.
    if (auto *list = as<PopupList>())
        return list->value();
    return {};
}

void Widget::setText(const QString &text) const
{
    if (auto *label = as<Label>())
        label->setText(text);
    else if (auto *button = as<Button>())
        button->setText(text);
    else if (auto *input = as<Input>())
        input->setText(text);
    else if (auto *toggle = as<Toggle>())
        toggle->setText(text);
    else if (auto *list = as<PopupList>())
        list->setValue(text);
}

QColor Widget::color() const
{
    if (auto *sprite = as<Sprite>())
        return sprite->color();
    if (auto *label = as<Label>())
        return label->color();
    if (auto *texture = as<Texture>())
        return texture->color();
    // A toggle has two colours: this is its accent, while textColor() gives that of its caption.
    // For a label both calls give the same colour.
    if (auto *toggle = as<Toggle>())
        return toggle->color();
    if (auto *bar = as<ProgressBar>())
        return bar->color();
    return {};
}

void Widget::setColor(const QColor &color) const
{
    if (auto *sprite = as<Sprite>())
        sprite->setColor(color);
    else if (auto *label = as<Label>())
        label->setColor(color);
    else if (auto *texture = as<Texture>())
        texture->setColor(color);
    else if (auto *toggle = as<Toggle>())
        toggle->setColor(color);
    else if (auto *bar = as<ProgressBar>())
        bar->setColor(color);
}

QColor Widget::textColor() const
{
    if (auto *label = as<Label>())
        return label->color();
    if (auto *button = as<Button>())
        return button->textColor();
    if (auto *toggle = as<Toggle>())
        return toggle->textColor();
    if (auto *input = as<Input>())
        return input->textColor();
    return {};
}

void Widget::setTextColor(const QColor &color) const
{
    if (auto *label = as<Label>())
        label->setColor(color);
    else if (auto *button = as<Button>())
        button->setTextColor(color);
    else if (auto *toggle = as<Toggle>())
        toggle->setTextColor(color);
    else if (auto *input = as<Input>())
        input->setTextColor(color);
}

Qt::Alignment Widget::textAlignment() const
{
    auto *label = as<Label>();
    if (!label)
        return {};
    // Both tables are indexed by the number of the label's enumerator, so their order has to match
    // the order of Label's enums.
    static const Qt::Alignment horizontal[]
        = { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify };
    static const Qt::Alignment vertical[] = { Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom };
    return horizontal[int(label->alignment())] | vertical[int(label->verticalAlignment())];
}

// The two axes are handled apart, and an axis without a known flag keeps its setting:
// Qt::AlignRight alone moves the text to the right and leaves the vertical alignment as it was.
void Widget::setTextAlignment(Qt::Alignment alignment) const
{
    auto *label = as<Label>();
    if (!label)
        return;
    switch (alignment & Qt::AlignHorizontal_Mask) {
    case Qt::AlignLeft:
        label->setAlignment(Label::Alignment::Left);
        break;
    case Qt::AlignHCenter:
        label->setAlignment(Label::Alignment::Center);
        break;
    case Qt::AlignRight:
        label->setAlignment(Label::Alignment::Right);
        break;
    case Qt::AlignJustify:
        label->setAlignment(Label::Alignment::Justify);
        break;
    default:
        break;
    }
    switch (alignment & Qt::AlignVertical_Mask) {
    case Qt::AlignTop:
        label->setVerticalAlignment(Label::VerticalAlignment::Top);
        break;
    case Qt::AlignVCenter:
        label->setVerticalAlignment(Label::VerticalAlignment::Middle);
        break;
    case Qt::AlignBottom:
        label->setVerticalAlignment(Label::VerticalAlignment::Bottom);
        break;
    default:
        break;
    }
}

QString Widget::spriteName() const
{
    auto *sprite = as<Sprite>();
    return sprite ? sprite->spriteName() : QString();
}

void Widget::setSpriteName(const QString &name) const
{
    if (auto *sprite = as<Sprite>())
        sprite->setSpriteName(name);
}

double Widget::fillAmount() const
{
    auto *sprite = as<Sprite>();
    return sprite ? sprite->fillAmount() : 0.0;
}

void Widget::setFillAmount(double amount) const
{
    if (auto *sprite = as<Sprite>())
        sprite->setFillAmount(amount);
}

int Widget::depth() const
{
    // z is a real number and loses its fraction here: 2.5 reads as 2.
    return ref ? int(ref->z()) : 0;
}

void Widget::setDepth(int depth) const
{
    if (auto *node = as<Node>())
        node->setDepth(depth);
    else if (ref)
        ref->setZ(depth);
}

// The nearest item marked as a stage, starting with the item itself. In a tree without a mark it
// is the topmost item, so the result is null only for a null item.
QQuickItem *Widget::stageOf(QQuickItem *item)
{
    QQuickItem *top = item;
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (at->property("boraviaStage").toBool())
            return at;
        top = at;
    }
    return top;
}

// On a stage of 800 by 600, pixel (400, 300) is the world's origin and pixel (400, 0) lies 300 /
// pixelsPerUnit above it. worldToStage() is the exact reverse, so the two must be changed
// together.
QPointF Widget::stageToWorld(const QQuickItem *stage, const QPointF &pixels)
{
    return { (pixels.x() - stage->width() / 2) / pixelsPerUnit,
             (stage->height() / 2 - pixels.y()) / pixelsPerUnit };
}

QPointF Widget::worldToStage(const QQuickItem *stage, const QPointF &world)
{
    return { stage->width() / 2 + world.x() * pixelsPerUnit,
             stage->height() / 2 - world.y() * pixelsPerUnit };
}

QPointF Widget::position() const
{
    if (!ref)
        return {};
    QQuickItem *stage = stageOf(ref);
    // The centre is mapped through every parent up to the stage, so their scales and rotations
    // count.
    const QPointF centre = ref->mapToItem(stage, QPointF(ref->width() / 2, ref->height() / 2));
    return stageToWorld(stage, centre);
}

void Widget::setPosition(const QPointF &world) const
{
    if (!ref)
        return;
    QQuickItem *stage = stageOf(ref);
    // A stage cannot be placed relative to itself. This also guarantees a parent below: an item
    // without one is its own stage and has returned here.
    if (stage == ref.data())
        return;
    const QPointF target = worldToStage(stage, world);
    QQuickItem *parent = ref->parentItem();
    // Where the centre must go in the parent's coordinates, then the parent-relative top left
    // from the item's untransformed size.
    const QPointF inParent = parent->mapFromItem(stage, target);
    // With the centre wanted at (100, 80), an item of 40 by 20 gets its top left at (80, 70).
    ref->setPosition(inParent - QPointF(ref->width() / 2, ref->height() / 2));
}

// The offset of the widget's centre from its parent's centre, with y up. Only the direct parent's
// size matters, not its scale or its place on the stage: a child of 40 by 20 at (30, 40) in a
// parent of 100 by 100 gives (0, 0).
QPointF Widget::localPosition() const
{
    if (!ref || !ref->parentItem())
        return {};
    const QQuickItem *parent = ref->parentItem();
    return { (ref->x() + ref->width() / 2 - parent->width() / 2) / pixelsPerUnit,
             (parent->height() / 2 - (ref->y() + ref->height() / 2)) / pixelsPerUnit };
}

void Widget::setLocalPosition(const QPointF &local) const
{
    if (!ref || !ref->parentItem())
        return;
    const QQuickItem *parent = ref->parentItem();
    ref->setX(parent->width() / 2 + local.x() * pixelsPerUnit - ref->width() / 2);
    ref->setY(parent->height() / 2 - local.y() * pixelsPerUnit - ref->height() / 2);
}

QSizeF Widget::size() const
{
    return ref ? ref->size() : QSizeF();
}

void Widget::setSize(const QSizeF &size) const
{
    if (ref)
        ref->setSize(size);
}

double Widget::rotation() const
{
    // Angles here grow anticlockwise, while Qt Quick's grow clockwise, hence the sign in both
    // directions.
    return ref ? -ref->rotation() : 0.0;
}

void Widget::setRotation(double degrees) const
{
    if (ref)
        ref->setRotation(-degrees);
}

void Widget::setEulerAngles(double x, double y, double z) const
{
    if (!ref)
        return;
    // The sign and whole turns do not matter: -180 and 540 count as a half turn, and so does 179.6
    // after rounding. Other angles about x or y are ignored.
    const bool aboutY = qRound(std::fmod(std::abs(y), 360.0)) == 180;
    const bool aboutX = qRound(std::fmod(std::abs(x), 360.0)) == 180;
    // A half turn about one in-plane axis mirrors the widget and reverses the sense of z (about
    // x it is also upside down); about both it is a half turn in the plane. Qt turns clockwise.
    double clockwise = -z;
    // With z = 30, a half turn about y gives 30 clockwise, about x 210, about both 150, and
    // without one -30.
    if (aboutY && !aboutX)
        clockwise = z;
    else if (aboutX && !aboutY)
        clockwise = z + 180;
    else if (aboutX && aboutY)
        clockwise = 180 - z;
    // Two half turns cancel the mirroring, so the flag is set for exactly one and cleared
    // otherwise, which also undoes an earlier call. Widgets other than sprites are only rotated.
    if (auto *sprite = as<Sprite>())
        sprite->setMirrored(aboutX != aboutY);
    ref->setRotation(clockwise);
}

bool Widget::isEnabled() const
{
    // Qt Quick also reports an item as disabled while one of its ancestors is.
    return ref && ref->isEnabled();
}

void Widget::setEnabled(bool enabled) const
{
    if (ref)
        ref->setEnabled(enabled);
}

void Widget::setClickable(bool clickable) const
{
    if (auto *button = as<Button>())
        button->setClickable(clickable);
}

bool Widget::toggleValue() const
{
    auto *toggle = as<Toggle>();
    return toggle && toggle->value();
}

void Widget::setToggleValue(bool value, bool notify) const
{
    if (auto *toggle = as<Toggle>())
        toggle->set(value, notify);
}

double Widget::value() const
{
    if (auto *bar = as<ProgressBar>())
        return bar->value();
    if (auto *scroll = as<ScrollBar>())
        return scroll->value();
    return 0;
}

void Widget::setValue(double value, bool notify) const
{
    if (auto *bar = as<ProgressBar>())
        bar->set(value, notify);
    else if (auto *scroll = as<ScrollBar>())
        scroll->set(value, true); // the view follows its bar in any case
}

QStringList Widget::items() const
{
    auto *list = as<PopupList>();
    return list ? list->items() : QStringList();
}

void Widget::setItems(const QStringList &items) const
{
    if (auto *list = as<PopupList>())
        list->setItems(items);
}

QString Widget::selection() const
{
    auto *list = as<PopupList>();
    return list ? list->value() : QString();
}

void Widget::setSelection(const QString &value, bool notify) const
{
    if (auto *list = as<PopupList>())
        list->set(value, notify);
}

void Widget::setInputText(const QString &text, bool notify) const
{
    if (auto *input = as<Input>())
        input->set(text, notify);
}

void Widget::focus() const
{
    if (auto *input = as<Input>())
        input->takeFocus();
}

bool Widget::hasFocus() const
{
    auto *input = as<Input>();
    return input && input->isFocused();
}

void Widget::trigger(const QString &name) const
{
    if (auto *window = as<Window>())
        window->trigger(name);
}

void Widget::reposition() const
{
    if (auto *grid = as<Grid>())
        grid->reposition();
}

void Widget::resetScroll() const
{
    if (auto *view = as<ScrollView>())
        view->resetPosition();
}

void Widget::setScrollEnabled(bool enabled) const
{
    if (auto *view = as<ScrollView>())
        view->setScrollEnabled(enabled);
}

void Widget::setRowCallback(RowCallback callback) const
{
    if (auto *list = as<WrapList>()) {
        // An empty callback must be passed on as null. Wrapped in the lambda below it would look
        // like a real one, and calling it would throw std::bad_function_call.
        if (!callback) {
            list->setRowCallback(nullptr);
            return;
        }
        // The list hands out plain items; the wrapper turns each row into a Widget before calling
        // the controller.
        list->setRowCallback(
            [callback = std::move(callback)](QQuickItem *row, int wrapIndex, int realIndex) {
                callback(Widget(row), wrapIndex, realIndex);
            });
    }
}

void Widget::setLowestIndex(int lowest) const
{
    if (auto *list = as<WrapList>())
        list->setLowestIndex(lowest);
}

void Widget::sortRows() const
{
    if (auto *list = as<WrapList>())
        list->sortRows();
}

void Widget::setClipRegion(const QRectF &region) const
{
    if (auto *panel = as<Panel>())
        panel->setClipRegion(region);
}

void Widget::setPicture(const QString &resourcePath) const
{
    if (auto *texture = as<Texture>())
        texture->setSource(resourcePath);
}

bool Widget::setPictureBytes(const QByteArray &bytes) const
{
    auto *texture = as<Texture>();
    return texture && texture->setPictureBytes(bytes);
}

void Widget::clearPicture() const
{
    if (auto *texture = as<Texture>())
        texture->clear();
}

bool Widget::hasPicture() const
{
    auto *texture = as<Texture>();
    return texture && texture->hasPicture();
}

QString Widget::linkAt(const QPointF &world) const
{
    auto *label = as<Label>();
    if (!label)
        return {};
    QQuickItem *stage = stageOf(label);
    // The point goes from world units to stage pixels and then to the label's own coordinates,
    // which undoes the label's position, scale and rotation.
    const QPointF local = label->mapFromItem(stage, worldToStage(stage, world));
    return label->linkAt(local);
}

void Widget::onClick(std::function<void()> handler) const
{
    if (auto *node = as<Node>())
        node->setClickHandler(std::move(handler));
}

void Widget::onChange(std::function<void()> handler) const
{
    if (auto *node = as<Node>())
        node->setChangeHandler(std::move(handler));
}

void Widget::click() const
{
    if (auto *node = as<Node>())
        node->performClick();
}

// Gives an empty widget if the first argument is not a Template, if the parent is empty or if the
// template cannot be built, so callers have to test the result.
Widget Widget::instantiate(const Widget &rowTemplate, const Widget &parent)
{
    auto *source = rowTemplate.as<Template>();
    if (!source || !parent)
        return {};
    return Widget(source->instantiate(parent.item()));
}

// Only queues the item, so a click handler can destroy the very widget whose event is still
// running. Until deleteDestroyed() runs, the item stays in the tree, visible as before, and find()
// still returns it. A second call for the same item adds nothing.
void Widget::destroy() const
{
    if (ref && !destroyed().contains(ref))
        destroyed().append(ref);
}

void Widget::deleteDestroyed()
{
    // The shared list is emptied before the loop. If a destructor calls destroy(), the new entry
    // goes into the fresh list and waits for the next run, and the list being walked does not
    // change.
    const QList<QPointer<QQuickItem>> list = std::exchange(destroyed(), {});
    for (const QPointer<QQuickItem> &item : list) {
        // Null when deleting an earlier entry, such as the item's owner, has already deleted this
        // one.
        if (item) {
            // Takes the item out of its parent's children while it is still whole, before its
            // destructors run.
            item->setParentItem(nullptr);
            delete item.data();
        }
    }
}

} // namespace engine
