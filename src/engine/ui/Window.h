#pragma once

#include "engine/ui/Node.h"

namespace engine::ui {

// A dialog with its animator. Shown, it plays its opening animation; the trigger "Chiudi"
// plays the closing one (it fades and shrinks, and the screen hides it afterwards). Other
// trigger names are announced through `triggered` for animations of the screen's own.
// Animations run on the engine's frames.
//
// Windows beside each other stack so that the one in front is always the one just shown:
// - it comes in front of the others, and when it covers a window already on screen (the one it
//   replaces, closing beneath it) it is drawn whole from the start and only grows into place,
//   so two windows never show through each other;
// - a window with a shown, not closing window in front of it is `covered` (its cover goes, the
//   front one dims the screen alone);
// - a window shown over another one still on screen takes no tap for a moment (the second tap
//   of a double tap, meant for the window it replaces, is lost rather than landing on the new
//   one), and a closing window takes none.
// What must stay above every window (an hourglass) sets a higher z of its own.
class Window : public engine::ui::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY animatedChanged)
    Q_PROPERTY(QString lastTrigger READ lastTrigger NOTIFY triggered)
    Q_PROPERTY(bool covered READ isCovered NOTIFY coveredChanged)

public:
    static constexpr double openSeconds = 0.22;
    static constexpr double closeSeconds = 0.3;
    // How long a window just shown over another takes no taps: longer than a double tap's gap.
    static constexpr double tapGuardSeconds = 0.3;

    explicit Window(QQuickItem *parent = nullptr);
    ~Window() override;

    bool animated() const { return isAnimated; }
    void setAnimated(bool value);
    QString lastTrigger() const { return last; }
    Q_INVOKABLE void trigger(const QString &name);
    bool isClosing() const { return phase == Phase::Closing || phase == Phase::Closed; }
    bool isAnimating() const { return phase == Phase::Opening || phase == Phase::Closing; }
    bool isCovered() const { return coveredNow; }
    // Whether a tap reaching this window now acts.
    bool takesTaps() const;
    // Whether a tap on `item` acts: false inside a window that takes no taps now.
    static bool tapsReach(const QQuickItem *item);

    // Moves the animation on by dt seconds (the engine calls this every frame).
    void advance(double dt);
    static const QList<Window *> &all();

Q_SIGNALS:
    void animatedChanged();
    void triggered(const QString &name);
    void coveredChanged();

private:
    enum class Phase { Idle, Opening, Closing, Closed };
    void shown();
    void apply();
    void raise();
    bool coversAnotherWindow() const;
    // Works out again which windows beside this one are covered.
    void restack();
    void setCovered(bool value);

    bool isAnimated = true;
    bool wholeFromStart = false; // opens over another window: grows without fading in
    bool coveredNow = false;
    Phase phase = Phase::Idle;
    double elapsed = 0;
    double sinceShown = tapGuardSeconds; // a window on screen from the start takes taps
    QString last;
};

} // namespace engine::ui
