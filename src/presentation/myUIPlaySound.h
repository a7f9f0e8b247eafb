#pragma once

#include "engine/services/Audio.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace presentation {

class SoundSettings;

// A widget's own sound, declared inside the widget in the scene:
//     Button { … MyUIPlaySound { audioClip: "Sounds/click.wav"; trigger: MyUIPlaySound.OnClick } }
// It plays its clip once on the chosen widget event, at its volume and pitch, when SuonoON.
class myUIPlaySound : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(MyUIPlaySound)
    Q_PROPERTY(QString audioClip MEMBER audioClip NOTIFY changed)
    Q_PROPERTY(Trigger trigger MEMBER trigger NOTIFY changed)
    Q_PROPERTY(double volume MEMBER volume NOTIFY changed)
    Q_PROPERTY(double pitch MEMBER pitch NOTIFY changed)
    Q_PROPERTY(bool enabled MEMBER enabled NOTIFY changed)

public:
    enum Trigger {
        OnClick = 0,
        OnMouseOver = 1,
        OnMouseOut = 2,
        OnPress = 3,
        OnRelease = 4,
        Custom = 5,
        OnShow = 6,
        OnHide = 7
    };
    Q_ENUM(Trigger)

    explicit myUIPlaySound(QObject *parent = nullptr);

    // Plays the clip when SuonoON (the Custom trigger: called by a widget action).
    Q_INVOKABLE void Play();

    // The widget events.
    void onShown();
    void onHidden();
    void onHover(bool over);
    void onPress(bool down);
    void onClick();

    // Where the sound goes and what it obeys; taken from the engine when the scene is built.
    void attach(QQuickItem *widget, engine::Audio *audio, const SoundSettings *settings);
    bool canPlay() const;

    engine::SoundClip audioClip;
    Trigger trigger = OnClick;
    double volume = 1.0;
    double pitch = 1.0;
    bool enabled = true;
    bool mIsOver = false;

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    QPointer<QQuickItem> widget;
    engine::Audio *audio = nullptr;
    const SoundSettings *settings = nullptr;
};

} // namespace presentation
