#include "engine/scene/Engine.h"

#include "engine/log/Categories.h"
#include "engine/scene/Controller.h"
#include "engine/ui/Widget.h"
#include "engine/ui/Window.h"

#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QTouchEvent>

// Made by qt_add_qml_module for the toolkit's module; the library holds no plugin, so the
// engine registers the types itself.
void qml_register_types_Boravia_Ui();

namespace engine {

namespace {
QHash<const QQmlEngine *, Engine *> &engines()
{
    static QHash<const QQmlEngine *, Engine *> table;
    return table;
}
} // namespace

Engine::Engine(Services given)
    : services(std::move(given))
    , dice(services.randomSeed)
{
    static const bool registered = [] {
        qml_register_types_Boravia_Ui();
        return true;
    }();
    Q_UNUSED(registered);

    qmlEngine = std::make_unique<QQmlEngine>();
    qmlEngine->addImportPath(QStringLiteral("qrc:/"));
    engines().insert(qmlEngine.get(), this);
    // Scenes import only Boravia.Ui, whose widgets are Qt Quick items: load Qt Quick once so
    // its types (anchors and the like) are known to every scene.
    {
        QQmlComponent quick(qmlEngine.get());
        quick.setData("import QtQuick\nItem {}", QUrl());
        delete quick.create();
    }

    stageItem = new QQuickItem();
    stageItem->setProperty("boraviaStage", true);
    stageItem->setObjectName(QStringLiteral("Stage"));
    stageItem->setTransformOrigin(QQuickItem::TopLeft);
    stageItem->setSize(view.visibleSize());

    manager = std::make_unique<SceneManager>(*this);
    ui::ActionSink::install(qmlEngine.get(), manager.get());
    connect(&view, &Camera::changed, this, &Engine::fitStage);

    clock.onFrameStart([this] {
        manager->processPending();
        const QList<ui::Window *> windows = ui::Window::all();
        for (ui::Window *window : windows) {
            if (::qmlEngine(window) == qmlEngine.get())
                window->advance(clock.deltaTime());
        }
    });
    clock.onFrameEnd([this] {
        Widget::deleteDestroyed();
        manager->prepareSome(preparingMsPerFrame);
    });
}

Engine::~Engine()
{
    // Scenes and their steps first, then what outlives scenes, then the QML engine.
    manager.reset();
    kept.clear();
    Widget::deleteDestroyed();
    freeSceneGraphTextures();
    ui::ActionSink::install(qmlEngine.get(), nullptr);
    engines().remove(qmlEngine.get());
    if (shown)
        shown->removeEventFilter(this);
    delete stageItem.data();
}

void Engine::freeSceneGraphTextures()
{
    // Qt Quick's image items keep their pictures in a process-wide cache, emptied only after
    // main() returns; the software renderer of Qt 6.4 frees the textures made from them only
    // at the end of a scene-graph sync, never when the window goes. Without this, every exit
    // with the main screen shown left its two 200 x 200 panels behind (320 KB in
    // LeakSanitizer's report). The scenes are gone: empty the cache, then let one sync free
    // their textures while the window is still there.
    if (!shown)
        return;
    const QSGRendererInterface *renderer = shown->rendererInterface();
    if (!renderer || renderer->graphicsApi() != QSGRendererInterface::Software)
        return;
    shown->releaseResources();
    shown->grabWindow();
}

Engine *Engine::of(const QObject *qmlObject)
{
    const QQmlEngine *engine = ::qmlEngine(qmlObject);
    return engine ? engines().value(engine, nullptr) : nullptr;
}

void Engine::attach(QQuickWindow *window)
{
    shown = window;
    stageItem->setParentItem(window->contentItem());
    connect(window, &QWindow::widthChanged, this, &Engine::fitStage);
    connect(window, &QWindow::heightChanged, this, &Engine::fitStage);
    window->installEventFilter(this);
    fitStage();
}

void Engine::fitStage()
{
    if (shown && shown->width() > 0 && shown->height() > 0)
        view.setAspect(double(shown->width()) / shown->height());
    const QSizeF visible = view.visibleSize();
    stageItem->setSize(visible);
    stageItem->setScale(shown ? shown->height() / visible.height() : 1.0);
}

void Engine::placeScene(QQuickItem *root)
{
    root->setParentItem(stageItem);
    root->setPosition({ 0, 0 });
    root->setSize(stageItem->size());
    connect(stageItem, &QQuickItem::widthChanged, root,
            [this, root] { root->setWidth(stageItem->width()); });
    connect(stageItem, &QQuickItem::heightChanged, root,
            [this, root] { root->setHeight(stageItem->height()); });
}

void Engine::frame(double dt)
{
    clock.frame(dt);
}

void Engine::advance(double seconds)
{
    clock.advance(seconds);
}

bool Engine::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
            if (!key->isAutoRepeat())
                back.press(clock.frameCount() + 1);
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
            if (!key->isAutoRepeat())
                back.release();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd: {
        // Mouse and touch events share QPointerEvent (a touch is no single-point event): the
        // first point is the touch.
        auto *pointer = static_cast<QPointerEvent *>(event);
        if (pointer->pointCount() > 0) {
            const QPointF onStage = stageItem->mapFromScene(pointer->point(0).scenePosition());
            touch = Widget::stageToWorld(stageItem, onStage);
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Engine::noteMissingWidget(const QString &scene, const QString &nameOrPath)
{
    const QString entry = scene + QLatin1Char(':') + nameOrPath;
    if (missing.contains(entry))
        return;
    missing.append(entry);
    qCWarning(lcUi) << "Scene" << scene << "has no widget" << nameOrPath;
}

} // namespace engine
