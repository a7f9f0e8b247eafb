// A bare Qt Quick application, one rectangle in a 405 x 720 window, drawn as boravia draws
// offscreen. Prints the time of its first frame since main() began and its resident memory
// one second later: "first-frame-ms N resident-kb N".
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {
long residentKilobytes()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window { width: 405; height: 720; visible: true\n"
                    "  Rectangle { anchors.fill: parent; anchors.margins: 20; color: \"#2f6fde\" }"
                    " }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    double firstFrame = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (firstFrame >= 0)
            return;
        firstFrame = sinceStart.nsecsElapsed() / 1e6;
        QTimer::singleShot(1000, &app, [&] {
            std::printf("first-frame-ms %.1f resident-kb %ld\n", firstFrame, residentKilobytes());
            app.quit();
        });
    });
    return app.exec();
}
