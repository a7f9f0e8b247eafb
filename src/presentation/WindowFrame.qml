import QtQuick as Q
import Boravia.Ui
import Boravia.Presentation

// The frame of a window: a dimmed cover, the white card, the title and the close button. What an
// instance declares goes into the card's body ("Corpo").
Window {
    id: frame
    property alias titolo: titleLabel.text
    property string closeAction: ""
    default property alias content: body.data

    width: parent ? Math.min(parent.width - 2 * Theme.spaceL, Theme.contentMaxWidth) : 360
    height: 420
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    // Behind a window in front of it the cover goes: the screen is dimmed once.
    Cover {
        objectName: "Copre"
        active: !frame.covered
    }
    // The card, drawn from its 9-slice picture at half size.
    Q.BorderImage {
        x: -6; y: -6
        width: (frame.width + 12) * 2; height: (frame.height + 12) * 2
        scale: 0.5
        transformOrigin: Q.Item.TopLeft
        source: "qrc:/Img/Sprites/finestra.png"
        border { left: 40; top: 40; right: 40; bottom: 40 }
    }
    Label {
        id: titleLabel
        objectName: "Titolo"
        x: Theme.windowMargin; y: 16; width: frame.width - 84; height: 36
        fontSize: Theme.fontTitle
        bold: true
        color: Theme.ink
        wrap: false
    }
    Button {
        objectName: "Chiudi"
        action: frame.closeAction
        x: frame.width - 56; y: Theme.spaceM; width: 42; height: 42
        shape: Sprite.Ellipse
        color: Theme.control
        text: "✕"
        textColor: Theme.inkSoft
        fontSize: Theme.fontSubtitle
        active: frame.closeAction !== ""
    }
    Sprite {
        x: Theme.windowMargin; y: 58; width: frame.width - 2 * Theme.windowMargin; height: 1
        color: Theme.hairline
    }
    Node {
        id: body
        objectName: "Corpo"
        x: Theme.windowMargin; y: 70
        width: frame.width - 2 * Theme.windowMargin; height: frame.height - 90
    }
}
