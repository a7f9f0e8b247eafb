#pragma once

#include "engine/scene/Camera.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace presentation {

// Fits the screen's camera to the device's aspect ratio once, when the screen starts, so that
// layouts made for 9:16 stay whole on taller and wider screens. Declared in a scene:
//     AdattaCameraSuDispositivo { }
class AdattaCameraSuDispositivo : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit AdattaCameraSuDispositivo(QObject *parent = nullptr);

    // The orthographic size for an aspect ratio (width / height).
    static double orthographicSizeFor(double aspect);

    void setCamera(engine::Camera *camera) { target = camera; }
    // Sets the camera's orthographic size by the table.
    Q_INVOKABLE void Adatta();

    void classBegin() override { }
    void componentComplete() override;

private:
    QPointer<engine::Camera> target;
};

} // namespace presentation
