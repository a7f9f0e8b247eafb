#include "SceneTester.h"

#include "engine/scene/WindowInput.h"
#include "engine/services/QtNetwork.h"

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
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    static int argc = 1;
    static char name[] = "scene-test";
    static char *argv[] = { name, nullptr };
    new QGuiApplication(argc, argv);
}

QString scratchFolder()
{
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
    for (const QString &warning : std::as_const(warnings))
        ADD_FAILURE() << "QML warning: " << warning.toStdString();
    runtime.reset();
    view.reset();
    QCoreApplication::processEvents();
}

bool SceneTester::load(const QString &scene)
{
    runtime->scenes().load(scene);
    frame();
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
}

void SceneTester::advance(double seconds)
{
    double left = seconds;
    const double step = 1.0 / 60.0;
    while (left > 1e-9) {
        const double dt = left < step + 1e-9 ? left : step;
        frame(dt);
        left -= dt;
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
    return click(find(nameOrPath));
}

bool SceneTester::click(const engine::Widget &widget)
{
    return engine::windowInput::tap(view.get(), widget);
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
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

QImage SceneTester::screenshot(const QString &fileName)
{
    QCoreApplication::processEvents();
    const QImage image = view->grabWindow();
    if (!fileName.isEmpty())
        image.save(screenshotFolder() + QLatin1Char('/') + fileName);
    return image;
}
