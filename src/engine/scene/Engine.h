#pragma once

#include "engine/Random.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/services/Audio.h"
#include "engine/services/BackKey.h"
#include "engine/services/Browser.h"
#include "engine/services/Device.h"
#include "engine/services/Localisation.h"
#include "engine/services/Network.h"
#include "engine/services/Telemetry.h"

#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

// The platform services handed to the engine: real ones in the application, recording ones in
// tests.
struct Services {
    std::unique_ptr<Network> network;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<Device> device;
    std::unique_ptr<CrashLog> crashLog;
    std::unique_ptr<Analytics> analytics;
    std::uint64_t randomSeed = std::random_device {}();
};

// Our runtime in place of a game engine's: the frame loop, the scenes and their QML engine, the
// stage that shows them, the services, and the objects that outlive scenes.
class Engine : public QObject {
    Q_OBJECT

public:
    // The share of a frame spent making a scene ahead (SceneManager::prepare).
    static constexpr int preparingMsPerFrame = 4;

    explicit Engine(Services services);
    ~Engine() override;

    static Engine *of(const QObject *qmlObject);

    Scheduler &scheduler() { return clock; }
    SceneRegistry &registry() { return known; }
    SceneManager &scenes() { return *manager; }
    QQmlEngine &qml() { return *qmlEngine; }
    Camera &camera() { return view; }
    BackKey &backKey() { return back; }
    Network &network() { return *services.network; }
    Audio &audio() { return *services.audio; }
    Browser &browser() { return *services.browser; }
    Device &device() { return *services.device; }
    CrashLog &crashLog() { return *services.crashLog; }
    Analytics &analytics() { return *services.analytics; }
    Localisation &localisation() { return language; }
    Random &random() { return dice; }

    // Shows the stage in `window` (scaled to it) and takes the window's input: touches, and
    // Escape as the back key.
    void attach(QQuickWindow *window);
    QQuickWindow *window() const { return shown; }
    QQuickItem *stage() const { return stageItem; }
    void placeScene(QQuickItem *root);

    void frame(double dt);
    void advance(double seconds);

    // Names a controller looked up and its scene does not have (each logged once): a scene and
    // its controller that disagree show here, and scene tests fail on them.
    void noteMissingWidget(const QString &scene, const QString &nameOrPath);
    const QStringList &missingWidgets() const { return missing; }

    // World position of the last touch (press or release) on the window.
    QPointF lastTouch() const { return touch; }
    void setLastTouch(const QPointF &world) { touch = world; }

    // Keeps an object alive across scenes. If one of its type is kept already, the new one is
    // destroyed and the kept one returned ("a second instance destroys itself").
    template<class T> T *keep(std::unique_ptr<T> object)
    {
        for (auto &held : kept) {
            if (held.type == std::type_index(typeid(T)))
                return static_cast<T *>(held.object.get());
        }
        T *raw = object.get();
        kept.push_back({ std::type_index(typeid(T)), std::shared_ptr<void>(std::move(object)) });
        return raw;
    }
    template<class T> T *held() const
    {
        for (auto &held : kept) {
            if (held.type == std::type_index(typeid(T)))
                return static_cast<T *>(held.object.get());
        }
        return nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitStage();
    void freeSceneGraphTextures();

    struct Kept {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    Services services;
    Scheduler clock;
    SceneRegistry known;
    std::unique_ptr<QQmlEngine> qmlEngine;
    std::unique_ptr<SceneManager> manager;
    Camera view;
    BackKey back;
    Localisation language;
    Random dice;
    QPointer<QQuickWindow> shown;
    QPointer<QQuickItem> stageItem;
    QPointF touch;
    std::vector<Kept> kept;
    QStringList missing;
};

} // namespace engine
