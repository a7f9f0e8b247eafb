#pragma once

#include "QtPrinters.h"
#include "engine/scene/Engine.h"
#include "engine/services/RecordingAudio.h"
#include "engine/ui/Widget.h"

#include <QImage>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <memory>

// Runs scenes offscreen for a test: a real window with the software renderer, the engine with
// recording services (audio, browser, a fixed clock) and the virtual clock. Frames run only when
// the test asks; each one first handles pending Qt events (network replies, deferred deletes).
// Whenever the test has run frames, taps or takes a screenshot, the tester looks at the screen:
// a widget on screen outside the window fails the test, and so does a label whose text
// overflows its box (the warning the label logs), like a QML warning.
//
//   SceneTester tester;
//   mainmenu::registerScene(tester.registry());
//   ASSERT_TRUE(tester.load("Main"));
//   tester.click("Quiz");
//   tester.advance(0.5);
//   EXPECT_FALSE(tester.find("MessageBox").isActive());
class SceneTester {
public:
    explicit SceneTester(QSize windowSize = { 405, 720 });
    ~SceneTester();
    SceneTester(const SceneTester &) = delete;
    SceneTester &operator=(const SceneTester &) = delete;

    engine::Engine &engine() { return *runtime; }
    engine::SceneRegistry &registry() { return runtime->registry(); }
    engine::RecordingAudio &audio() { return *recordingAudio; }
    engine::RecordingBrowser &browser() { return *recordingBrowser; }
    engine::FixedDevice &device() { return *fixedDevice; }
    QQuickWindow &window() { return *view; }

    // Loads a scene and runs the frame that makes it; false when it did not load.
    bool load(const QString &scene);
    QString loadError() const;
    void frame(double dt = 1.0 / 60.0);
    void frames(int count, double dt = 1.0 / 60.0);
    // Runs frames of 1/60 s until `seconds` of virtual time have passed.
    void advance(double seconds);

    engine::Widget root() const;
    // A widget by name or path (see Widget::find); a null handle when missing.
    engine::Widget find(const QString &nameOrPath) const;
    // Taps through the window at the widget's place, as a finger would (whatever lies on top
    // there gets the tap). A missing widget or one not on screen fails the test. Like a person,
    // it waits for a window just shown over another to settle (at most a few frames); the
    // engine's windowInput taps at once.
    bool click(const QString &nameOrPath);
    bool click(const engine::Widget &widget);
    // Taps the control on screen that calls `action` (the first in declaration order); fails
    // the test when no control on screen calls it.
    bool tapAction(const QString &action);
    // The first widget on screen that names `action` (or carries it as its name).
    engine::Widget controlFor(const QString &action) const;
    // Every action a widget of the scene names, and those no controller of the scene registers.
    QStringList namedActions() const;
    QStringList unresolvedActions() const;
    bool type(const QString &nameOrPath, const QString &text);
    void pressBack();

    // Warnings the QML engine gave (binding errors, unknown names, type errors); a scene test
    // fails on any that is still here when the tester ends.
    const QStringList &qmlWarnings() const { return warnings; }
    void forgetQmlWarnings() { warnings.clear(); }

    // The warnings of labels whose text overflowed their box while the tester looked; a scene
    // test fails on any that is still here when the tester ends.
    const QStringList &textOverflows() const { return overflows; }
    void forgetTextOverflows() { overflows.clear(); }
    // Looks at the screen now (widgets outside the window, labels that overflow).
    void look();

    // The window as drawn now; also saved to `fileName` under the test output folder when given.
    QImage screenshot(const QString &fileName = {});
    // Where screenshots go: $BORAVIA_BIN_DIR/../screenshots, or the working folder.
    static QString screenshotFolder();

private:
    engine::RecordingAudio *recordingAudio = nullptr;
    engine::RecordingBrowser *recordingBrowser = nullptr;
    engine::FixedDevice *fixedDevice = nullptr;
    std::unique_ptr<QQuickWindow> view;
    std::unique_ptr<engine::Engine> runtime;
    QStringList warnings;
    QStringList overflows;
    QStringList outside;
};
