#pragma once

#include "engine/ui/Node.h"

namespace engine::ui {

// A dialog with its animator. Shown, it plays its opening animation; the trigger "Chiudi"
// plays the closing one (it fades and shrinks, and the screen hides it afterwards). Other
// trigger names are announced through `triggered` for animations of the screen's own.
// Animations run on the engine's frames. A window that opens comes in front of the windows
// beside it; what must stay above every window (an hourglass) sets a higher z of its own.
class Window : public engine::ui::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY animatedChanged)
    Q_PROPERTY(QString lastTrigger READ lastTrigger NOTIFY triggered)

public:
    static constexpr double openSeconds = 0.22;
    static constexpr double closeSeconds = 0.3;

    explicit Window(QQuickItem *parent = nullptr);
    ~Window() override;

    bool animated() const { return isAnimated; }
    void setAnimated(bool value);
    QString lastTrigger() const { return last; }
    Q_INVOKABLE void trigger(const QString &name);
    bool isClosing() const { return phase == Phase::Closing; }
    bool isAnimating() const { return phase != Phase::Idle; }

    // Moves the animation on by dt seconds (the engine calls this every frame).
    void advance(double dt);
    static const QList<Window *> &all();

Q_SIGNALS:
    void animatedChanged();
    void triggered(const QString &name);

private:
    enum class Phase { Idle, Opening, Closing, Closed };
    void apply();
    void raise();

    bool isAnimated = true;
    Phase phase = Phase::Idle;
    double elapsed = 0;
    QString last;
};

} // namespace engine::ui
