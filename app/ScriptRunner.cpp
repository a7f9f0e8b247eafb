/*
 * Reads a script into steps, then plays them against the running engine from update(). parse()
 * checks verbs and arguments up front, so runOne() uses them unchecked. One update runs steps back
 * to back until one has to wait; that step leaves its condition in a member, and later updates
 * return early until it is met. A failure or quit sets a flag that stops later updates at once.
 */
#include "ScriptRunner.h"

#include "SceneDump.h"
#include "engine/scene/Engine.h"
#include "engine/scene/WindowInput.h"
#include "engine/ui/Input.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QSaveFile>
#include <cstdio>

namespace {
void report(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

void sendKey(QQuickWindow *window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers)
{
    // sendEvent() delivers before it returns, so the event can live on the stack and its effect is
    // there before the next key.
    QKeyEvent event(type, key, modifiers);
    QGuiApplication::sendEvent(window, &event);
}

// Taps the input and empties it as a person does: select all, then delete.
bool clearInput(QQuickWindow *window, const engine::Widget &input)
{
    auto *field = input.as<engine::ui::Input>();
    if (!field || !engine::windowInput::tap(window, input))
        return false;
    field->takeFocus();
    for (const auto &[key, modifiers] : { std::pair { int(Qt::Key_A), Qt::ControlModifier },
                                          std::pair { int(Qt::Key_Backspace), Qt::NoModifier } }) {
        sendKey(window, QEvent::KeyPress, key, modifiers);
        sendKey(window, QEvent::KeyRelease, key, modifiers);
    }
    if (!field->isFocused()) // no focus window (some headless set-ups): empty it all the same
        field->setText(QString());
    return true;
}
} // namespace

ScriptRunner::ScriptRunner(engine::Engine &engine, std::vector<Step> steps)
    : Component(engine.scheduler())
    , engine(engine)
    , steps(std::move(steps))
{
}

std::vector<ScriptRunner::Step> ScriptRunner::parse(const QString &text, QString &error)
{
    std::vector<Step> steps;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        Step step;
        // Counted from 1 over every line, blank and comment lines included, to match a text
        // editor.
        step.line = i + 1;
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        step.verb = space < 0 ? line : line.left(space);
        const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
        auto bad = [&](const QString &why) {
            // Steps read so far are dropped. A script of comments alone also gives no steps, so
            // callers tell a failure by the error text.
            error = QStringLiteral("line %1: %2: \"%3\"").arg(step.line).arg(why, line);
            return std::vector<Step>();
        };
        if (step.verb == QLatin1String("click") || step.verb == QLatin1String("clear")
            || step.verb == QLatin1String("screenshot") || step.verb == QLatin1String("dump")) {
            if (rest.isEmpty())
                return bad(step.verb + QStringLiteral(" needs an argument"));
            // The whole rest is one argument, so a path or file name here may contain spaces.
            step.arguments = { rest };
        } else if (step.verb == QLatin1String("type")) {
            // The first space ends the path: "type Nome Mario Rossi" gives "Nome" and "Mario
            // Rossi", so this path cannot hold a space.
            const qsizetype gap = rest.indexOf(QLatin1Char(' '));
            if (rest.isEmpty())
                return bad(QStringLiteral("type needs a widget and a text"));
            step.arguments
                = { gap < 0 ? rest : rest.left(gap), gap < 0 ? QString() : rest.mid(gap + 1) };
        } else if (step.verb == QLatin1String("wait") || step.verb == QLatin1String("frames")) {
            bool ok = false;
            const double amount = rest.toDouble(&ok);
            // "frames 3" and "frames 3.0" pass, "frames 2.5" does not; wait takes fractions. An
            // empty rest fails the conversion.
            if (!ok || amount < 0
                || (step.verb == QLatin1String("frames") && amount != qRound(amount)))
                return bad(step.verb + QStringLiteral(" needs a number"));
            step.arguments = { rest };
        } else if (step.verb == QLatin1String("until")) {
            // Split at the last space, so the path may hold some: "until Menu Quiz 5" waits for
            // "Menu Quiz" up to 5 seconds.
            const qsizetype gap = rest.lastIndexOf(QLatin1Char(' '));
            bool ok = false;
            const double limit = gap < 0 ? -1 : rest.mid(gap + 1).toDouble(&ok);
            if (!ok || limit < 0)
                return bad(QStringLiteral("until needs a widget and a number of seconds"));
            step.arguments = { rest.left(gap).trimmed(), rest.mid(gap + 1) };
        } else if (step.verb == QLatin1String("back") || step.verb == QLatin1String("quit")) {
            if (!rest.isEmpty())
                return bad(step.verb + QStringLiteral(" takes no argument"));
        } else {
            return bad(QStringLiteral("unknown step"));
        }
        steps.push_back(step);
    }
    return steps;
}

void ScriptRunner::fail(const Step &step, const QString &message)
{
    report(QStringLiteral("Script stopped at line %1 (%2): %3")
               .arg(step.line)
               .arg(step.verb, message));
    // exit() returns to this code and updates may still come, so the flag is what holds back the
    // remaining steps.
    stopped = true;
    QCoreApplication::exit(2);
}

void ScriptRunner::update()
{
    if (stopped)
        return;
    // The key went down for the frame after the press; it is let go only once that frame has
    // run, whatever order the screen's controllers and this runner update in.
    if (releaseBack && engine.scheduler().frameCount() > backFrame) {
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QGuiApplication::sendEvent(engine.window(), &up);
        releaseBack = false;
    }
    if (releaseBack)
        return;
    // The margin absorbs rounding: ten additions of 0.1 give slightly less than 1, which would
    // otherwise cost a frame more.
    if (waitUntil >= 0 && engine.scheduler().time() < waitUntil - 1e-9)
        return;
    waitUntil = -1;
    // With "frames 3" the next two updates count down to 2 and 1 and return; the third reaches 0
    // and goes on. "frames 0" goes on at the next update.
    if (framesLeft > 0 && --framesLeft > 0)
        return;
    if (awaited) {
        // The widget is looked up afresh each time, and before the limit is tested, so one found
        // only in a late frame still counts.
        const engine::Widget widget = engine.scenes().root().find(awaited->arguments[0]);
        if (widget.isNull() || !widget.isActiveInHierarchy()) {
            if (engine.scheduler().time() > awaitedLimit)
                fail(*awaited,
                     QStringLiteral("widget \"%1\" not on screen in time")
                         .arg(awaited->arguments[0]));
            return;
        }
        if (stepListener)
            stepListener(QStringLiteral("met until ") + awaited->arguments[0]);
        awaited = nullptr;
    }
    while (!stopped && next < steps.size()) {
        // Advanced before the step runs, so a step that waits is not run again by the next update.
        const Step &step = steps[next++];
        if (stepListener)
            stepListener(step.verb + QLatin1Char(' ') + step.arguments.join(QLatin1Char(' ')));
        if (!runOne(step))
            return;
    }
}

// Clicking, typing and clearing look for the widget once and fail at once; one that appears later
// needs an until step first. parse() admits no unknown verb, so whatever reaches the end is quit:
// a verb added there without a branch here would end the application with status 0.
bool ScriptRunner::runOne(const Step &step)
{
    QQuickWindow *window = engine.window();
    const QString &verb = step.verb;
    if (verb == QLatin1String("click") || verb == QLatin1String("type")
        || verb == QLatin1String("clear")) {
        const engine::Widget widget = engine.scenes().root().find(step.arguments[0]);
        if (widget.isNull()) {
            fail(step,
                 QStringLiteral("no widget \"%1\" in scene \"%2\"")
                     .arg(step.arguments[0], engine.scenes().current()));
            return false;
        }
        bool done = false;
        if (verb == QLatin1String("click"))
            done = engine::windowInput::tap(window, widget);
        else if (verb == QLatin1String("type"))
            done = engine::windowInput::type(window, widget, step.arguments[1]);
        else
            done = clearInput(window, widget);
        if (!done) {
            fail(step,
                 QStringLiteral("widget \"%1\" is not on screen%2")
                     .arg(step.arguments[0],
                          verb == QLatin1String("click") ? QString()
                                                         : QStringLiteral(" or not an input")));
            return false;
        }
        return true;
    }
    if (verb == QLatin1String("back")) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QGuiApplication::sendEvent(window, &down);
        releaseBack = true;
        // Pressed at count 10, this is 11: the key is let go once the count reaches 12, and the
        // script goes on in that same update.
        backFrame = engine.scheduler().frameCount() + 1;
        return false;
    }
    if (verb == QLatin1String("wait")) {
        waitUntil = engine.scheduler().time() + step.arguments[0].toDouble();
        return false;
    }
    if (verb == QLatin1String("until")) {
        // Points into the list of steps, so that list must not change while a step is awaited.
        awaited = &step;
        awaitedLimit = engine.scheduler().time() + step.arguments[1].toDouble();
        return false;
    }
    if (verb == QLatin1String("frames")) {
        framesLeft = std::uint64_t(step.arguments[0].toDouble());
        return false;
    }
    if (verb == QLatin1String("dump")) {
        QSaveFile file(step.arguments[0]);
        const QByteArray json = QJsonDocument(dumpScene(engine.scenes().root().item()))
                                    .toJson(QJsonDocument::Indented);
        // A short write counts as a failure, and without commit() the target file is left as it
        // was.
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit()) {
            fail(step, QStringLiteral("cannot write ") + step.arguments[0]);
            return false;
        }
        return true;
    }
    if (verb == QLatin1String("screenshot")) {
        const QImage image = window->grabWindow();
        if (image.isNull() || !image.save(step.arguments[0])) {
            fail(step, QStringLiteral("cannot write ") + step.arguments[0]);
            return false;
        }
        return true;
    }
    // quit
    stopped = true;
    QCoreApplication::exit(0);
    return false;
}
