import QtQuick as Q
import Boravia.Ui
import Boravia.Presentation

// The frame of a window of the quiz menu: a dimmed cover that keeps taps from the screen
// below, the white card, the title and the close button. What an instance declares goes into
// the card's body ("Corpo"), whose width follows the screen's.
Window {
    id: card
    property alias titleName: title.objectName
    property alias titolo: title.text
    property alias titleSize: title.fontSize
    property string closeAction: ""
    default property alias contenuto: body.data
    readonly property real bodyWidth: body.width

    width: parent ? Math.min(parent.width - 2 * Look.margin, Look.maxContentWidth) : 360
    height: 420
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    Cover { }
    // The card, drawn from its 9-slice picture at half size.
    Q.BorderImage {
        x: -6; y: -6
        width: (card.width + 12) * 2; height: (card.height + 12) * 2
        scale: 0.5
        transformOrigin: Q.Item.TopLeft
        source: "qrc:/Img/Sprites/finestra.png"
        border { left: 40; top: 40; right: 40; bottom: 40 }
    }
    Label {
        id: title
        x: Look.cardPadding; y: 14
        width: card.width - 2 * Look.cardPadding - 48; height: 40
        fontSize: Look.fontTitle
        bold: true
        color: Look.ink
        wrap: false
    }
    Button {
        action: card.closeAction
        x: card.width - 54; y: 12; width: 42; height: 42
        shape: Sprite.Ellipse
        color: Look.closeFill
        text: "✕"
        textColor: Look.inkSoft
        fontSize: Look.fontTitle - 1
    }
    Sprite {
        x: Look.cardPadding; y: 60; width: card.width - 2 * Look.cardPadding; height: 1
        color: Look.divider
    }
    Node {
        id: body
        x: Look.cardPadding; y: 70
        width: card.width - 2 * Look.cardPadding; height: card.height - 86
    }
}
