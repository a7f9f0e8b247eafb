#pragma once

#include "engine/ui/Widget.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace engine {
class Browser;
class Engine;
} // namespace engine

namespace presentation {

// Makes the links written in a label open in the device's browser when tapped. Declared
// inside the label:
//     Label { text: "… [url=https://…]qui[/url]"; ClickUILabel { } }
class ClickUILabel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Kept for the screens that set it; not used.
    Q_PROPERTY(QObject *ScriptPrincipali MEMBER ScriptPrincipali NOTIFY changed)

public:
    explicit ClickUILabel(QObject *parent = nullptr);

    // Link targets that open nothing here.
    static bool opensNothing(const QString &link);

    void attach(const engine::Widget &label, engine::Engine *engine);
    // The label's click: opens the link under the last touch.
    Q_INVOKABLE void OnClick();

    QObject *ScriptPrincipali = nullptr;

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    engine::Widget label;
    QPointer<engine::Engine> runtime;
};

} // namespace presentation
