import QtQuick as Q
import Boravia.Ui

// The frame of a window of the quiz menu: a dimmed cover that keeps taps from the screen
// below, the white card, the title and the close button. What an instance declares goes into
// the card's body ("Corpo"), whose width follows the screen's.
Window {
    id: card
    required property Look look
    property alias titleName: title.objectName
    property alias titolo: title.text
    property string closeAction: ""
    default property alias contenuto: body.data
    readonly property real bodyWidth: body.width

    width: parent ? Math.min(parent.width - 2 * look.margin, look.maxContentWidth) : 360
    height: 420
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    Sprite {
        x: -card.x - 400; y: -card.y - 400
        width: (card.parent ? card.parent.width : 400) + 800
        height: (card.parent ? card.parent.height : 800) + 800
        color: card.look.cover
        catchesTouches: true
    }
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
        x: card.look.cardPadding; y: 14
        width: card.width - 2 * card.look.cardPadding - 48; height: 40
        fontSize: card.look.fontTitle
        bold: true
        color: card.look.ink
        wrap: false
    }
    Button {
        action: card.closeAction
        x: card.width - 54; y: 12; width: 42; height: 42
        shape: Sprite.Ellipse
        color: card.look.closeFill
        text: "✕"
        textColor: card.look.inkSoft
        fontSize: card.look.fontTitle - 1
    }
    Sprite {
        x: card.look.cardPadding; y: 60; width: card.width - 2 * card.look.cardPadding; height: 1
        color: card.look.divider
    }
    Node {
        id: body
        x: card.look.cardPadding; y: 70
        width: card.width - 2 * card.look.cardPadding; height: card.height - 86
    }
}
