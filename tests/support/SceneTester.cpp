/*
 * Builds a window and an engine around recording services, then turns the calls of a test into
 * frames, input and checks. Time moves only through frame(), which advance(), frames(), load() and
 * the wait inside click() all go through. look() gathers what is wrong on screen: widgets outside
 * the window fail the test at once, while label overflows wait, like QML warnings, for the
 * destructor to report them, so a test may forget them first. Actions are found by walking the
 * item tree from the scene's root.
 */
#include "SceneTester.h"

#include "ScreenChecks.h"
#include "engine/scene/Controller.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/WindowInput.h"
#include "engine/services/QtNetwork.h"
#include "engine/ui/Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Scene tests run under gtest_main: the first tester makes the application object, which then
// lives for the whole test program.
void ensureApplication()
{
    // An application object that already exists is kept, whoever made it, since Qt allows only one
    // at a time.
    if (QCoreApplication::instance())
        return;
    // Qt reads this variable while the application object is constructed, so it is set first; a
    // platform chosen from outside wins over offscreen.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // QGuiApplication keeps references to argc and argv for its whole life, so they are static
    // rather than locals of this call.
    static int argc = 1;
    static char name[] = "scene-test";
    static char *argv[] = { name, nullptr };
    new QGuiApplication(argc, argv);
}

// The application object of the scene tests (made here or by AppScene) goes at the end of the
// run, before main() returns: left alive, what Qt holds for it is never released (fontconfig's
// state among it, which LeakSanitizer then reports at every exit).
class GuiApplicationEnd : public ::testing::Environment {
public:
    void TearDown() override
    {
        // The cast gives null when there is no application or it is not a QGuiApplication, and
        // deleting null does nothing.
        delete qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    }
};
// Registered during static initialisation, before the tests run; GoogleTest takes ownership of the
// environment, so nothing here deletes it.
const auto *guiApplicationEnd = ::testing::AddGlobalTestEnvironment(new GuiApplicationEnd);

QString scratchFolder()
{
    // One folder for the whole test program, removed when its statics are destroyed; every tester
    // writes its logs to the same two paths in it.
    static QTemporaryDir folder;
    return folder.path();
}

} // namespace

SceneTester::SceneTester(QSize windowSize)
{
    ensureApplication();
    engine::Services services;
    auto audio = std::make_unique<engine::RecordingAudio>();
    auto browser = std::make_unique<engine::RecordingBrowser>();
    auto device = std::make_unique<engine::FixedDevice>();
    // The plain pointers are taken before the services move into the engine, which owns them from
    // then on; they are usable only while the engine lives.
    recordingAudio = audio.get();
    recordingBrowser = browser.get();
    fixedDevice = device.get();
    services.audio = std::move(audio);
    services.browser = std::move(browser);
    services.device = std::move(device);
    services.network = std::make_unique<engine::QtNetwork>(engine::NetworkSettings { 5000, {} });
    services.crashLog
        = std::make_unique<engine::CrashLog>(scratchFolder() + QStringLiteral("/crash.log"));
    services.analytics
        = std::make_unique<engine::Analytics>(scratchFolder() + QStringLiteral("/analytics.log"));
    services.randomSeed = 12345;

    view = std::make_unique<QQuickWindow>();
    view->resize(windowSize);
    view->setColor(Qt::white);
    runtime = std::make_unique<engine::Engine>(std::move(services));
    // Connected before the engine is attached to the window, so warnings raised from that step on
    // are collected too.
    QObject::connect(&runtime->qml(), &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
        for (const QQmlError &warning : list)
            warnings.append(warning.toString());
    });
    runtime->attach(view.get());
    view->show();
    view->requestActivate();
    QCoreApplication::processEvents();
}

SceneTester::~SceneTester()
{
    look();
    for (const QString &overflow : std::as_const(overflows))
        ADD_FAILURE() << overflow.toStdString();
    for (const QString &warning : std::as_const(warnings))
        ADD_FAILURE() << "QML warning: " << warning.toStdString();
    for (const QString &missing : runtime->missingWidgets())
        ADD_FAILURE() << "A controller looked up a widget its scene does not have: "
                      << missing.toStdString();
    // The engine goes before the window it was attached to, and the last events are handled once
    // both are gone.
    runtime.reset();
    view.reset();
    QCoreApplication::processEvents();
}

bool SceneTester::load(const QString &scene)
{
    runtime->scenes().load(scene);
    frame();
    // The name alone does not prove a load: the scene must also have produced a root.
    return runtime->scenes().current() == scene && !runtime->scenes().root().isNull();
}

QString SceneTester::loadError() const
{
    return runtime->scenes().lastError();
}

void SceneTester::frame(double dt)
{
    QCoreApplication::processEvents();
    runtime->frame(dt);
}

void SceneTester::frames(int count, double dt)
{
    for (int i = 0; i < count; ++i)
        frame(dt);
    look();
}

void SceneTester::advance(double seconds)
{
    double left = seconds;
    const double step = 1.0 / 60.0;
    // The last frame takes just what remains: 0.02 s runs one frame of about 0.0167 s and one of
    // about 0.0033 s. The 1e-9 margins keep rounding residue from adding a nearly empty extra
    // frame.
    while (left > 1e-9) {
        const double dt = left < step + 1e-9 ? left : step;
        frame(dt);
        left -= dt;
    }
    look();
}

void SceneTester::look()
{
    QQuickItem *scene = runtime ? runtime->scenes().root().item() : nullptr;
    if (!scene)
        return;
    // Labels are laid out before they are measured, or the reports could rest on outdated sizes.
    screenChecks::settleLabels(scene);
    for (const QString &report : screenChecks::reportTextOverflows(scene))
        if (!overflows.contains(report))
            overflows.append(report);
    const QStringList found = screenChecks::outsideScreen(scene, view->size());
    for (const QString &widget : found) {
        // Each report fails the test once, however many looks see it. The text includes position
        // and size, so the same widget at another place counts as a new report.
        if (outside.contains(widget))
            continue;
        outside.append(widget);
        ADD_FAILURE() << "A widget on screen lies outside the window (" << view->width() << "×"
                      << view->height() << "): " << widget.toStdString();
    }
}

engine::Widget SceneTester::root() const
{
    return runtime->scenes().root();
}

engine::Widget SceneTester::find(const QString &nameOrPath) const
{
    return root().find(nameOrPath);
}

bool SceneTester::click(const QString &nameOrPath)
{
    const engine::Widget widget = find(nameOrPath);
    if (!widget)
        ADD_FAILURE() << "tap on a missing widget: " << nameOrPath.toStdString();
    return widget && click(widget);
}

bool SceneTester::click(const engine::Widget &widget)
{
    // A person taps a window just shown over another once it has settled (a quicker tap, the
    // second of a double tap, is lost: windowInput's taps show that).
    for (double waited = 0; widget && !engine::ui::Window::tapsReach(widget.item())
         && waited < engine::ui::Window::tapGuardSeconds;
         waited += 1.0 / 60.0)
        frame();
    // Checked before the tap, because the tap may change or replace what is on screen.
    look();
    const bool tapped = engine::windowInput::tap(view.get(), widget);
    if (!tapped)
        ADD_FAILURE() << "tap on a widget that is not on screen: " << widget.name().toStdString();
    return tapped;
}

namespace {
// Depth first, each parent before its children and hidden items included; the order decides which
// control controlFor() returns.
void collectItems(QQuickItem *item, QList<QQuickItem *> &into)
{
    if (!item)
        return;
    into.append(item);
    for (QQuickItem *child : item->childItems())
        collectItems(child, into);
}

// An item without an action property yields an invalid variant, which becomes an empty string.
QString actionOf(const QQuickItem *item)
{
    return item->property("action").toString();
}
} // namespace

engine::Widget SceneTester::controlFor(const QString &action) const
{
    QList<QQuickItem *> items;
    collectItems(root().item(), items);
    for (QQuickItem *item : std::as_const(items)) {
        const engine::Widget widget(item);
        // Action and object name are compared in the same pass, so an earlier item with a matching
        // name wins over a later one with a matching action. Inactive items are skipped, not
        // returned.
        if ((actionOf(item) == action || item->objectName() == action)
            && widget.isActiveInHierarchy())
            return widget;
    }
    return {};
}

bool SceneTester::tapAction(const QString &action)
{
    const engine::Widget control = controlFor(action);
    if (!control) {
        ADD_FAILURE() << "no control on screen calls " << action.toStdString();
        return false;
    }
    return click(control);
}

// Lists each name once, in tree order, and counts hidden widgets too, so the actions of closed
// panels are included.
QStringList SceneTester::namedActions() const
{
    QList<QQuickItem *> items;
    collectItems(root().item(), items);
    QStringList names;
    for (QQuickItem *item : std::as_const(items)) {
        const QString action = actionOf(item);
        if (!action.isEmpty() && !names.contains(action))
            names.append(action);
    }
    return names;
}

QStringList SceneTester::unresolvedActions() const
{
    QStringList unresolved;
    const QStringList names = namedActions();
    for (const QString &name : names) {
        bool known = false;
        // One controller that registers the name is enough; in a scene without controllers every
        // named action is unresolved.
        for (const auto &controller : runtime->scenes().controllers())
            known = known || controller->hasAction(name);
        if (!known)
            unresolved.append(name);
    }
    return unresolved;
}

bool SceneTester::type(const QString &nameOrPath, const QString &text)
{
    return engine::windowInput::type(view.get(), find(nameOrPath), text);
}

void SceneTester::pressBack()
{
    engine::windowInput::pressBack(*runtime);
}

QString SceneTester::screenshotFolder()
{
    const QByteArray bin = qgetenv("BORAVIA_BIN_DIR");
    const QString folder = bin.isEmpty()
        ? QDir::currentPath() + QStringLiteral("/screenshots")
        : QString::fromLocal8Bit(bin) + QStringLiteral("/../screenshots");
    // Creates the folder when needed. With a binary folder of /b/bin, the cleaned result is
    // /b/screenshots.
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

QImage SceneTester::screenshot(const QString &fileName)
{
    // Handles pending events but runs no engine frame, so taking a picture does not advance
    // virtual time.
    QCoreApplication::processEvents();
    look();
    const QImage image = view->grabWindow();
    if (!fileName.isEmpty())
        image.save(screenshotFolder() + QLatin1Char('/') + fileName);
    return image;
}
