#pragma once

#include "engine/loop/Component.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace engine {
class Engine;
}

// Runs a script of steps against the running application, one per line ("#" starts a comment):
//   click PATH         tap the widget
//   type PATH TEXT     tap the input and type the rest of the line after what it holds
//   clear PATH         tap the input and empty it, as selecting all and deleting does
//   back               the back key, for one frame
//   wait SECONDS       engine time (real in the application)
//   until PATH SECONDS until the widget is on screen, stopping the script if it is not within
//                      SECONDS
//   frames N           N frames
//   screenshot FILE    the window as a PNG
//   dump FILE          the scene's named widgets as JSON (see SceneDump.h)
//   quit               leave with status 0
// A PATH is names joined by "/", each found anywhere below the one before it, the first in
// declaration order ("GridEnte/ENT01/Button"); one name is found anywhere in the scene.
// A wrong step or a missing widget stops everything with a message and exit status 2.
class ScriptRunner : public engine::Component {
public:
    struct Step {
        int line = 0;
        QString verb;
        QStringList arguments; // for type: path, then the text
    };

    ScriptRunner(engine::Engine &engine, std::vector<Step> steps);

    // Reads a script; on error returns no steps and sets `error`.
    static std::vector<Step> parse(const QString &text, QString &error);

    void update() override;
    // Told of every step as it runs and of every `until` met (the frame log's notes).
    void onStep(std::function<void(const QString &)> listener)
    {
        stepListener = std::move(listener);
    }

private:
    bool runOne(const Step &step); // false: wait before the next step
    void fail(const Step &step, const QString &message);

    engine::Engine &engine;
    std::vector<Step> steps;
    std::size_t next = 0;
    double waitUntil = -1;
    std::uint64_t framesLeft = 0;
    bool releaseBack = false;
    std::uint64_t backFrame = 0; // the frame in which the pressed key is seen
    const Step *awaited = nullptr; // an `until` step not met yet
    double awaitedLimit = 0;
    std::function<void(const QString &)> stepListener;
    bool stopped = false;
};
