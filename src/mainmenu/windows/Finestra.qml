import QtQuick
import Boravia.Ui

// The frame of a window of the main screen: a dimmed cover, the white card, the title and the
// close button. What an instance declares goes into the card's body ("Corpo").
Window {
    id: finestra
    property alias titolo: titoloFinestra.text
    property string azioneChiudi: ""
    default property alias contenuto: corpo.data

    width: parent ? parent.width - 36 : 360
    height: 420
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    Sprite {
        objectName: "Copre"
        x: -finestra.x - 400; y: -finestra.y - 400
        width: (finestra.parent ? finestra.parent.width : 400) + 800
        height: (finestra.parent ? finestra.parent.height : 800) + 800
        color: "#99000000"
        catchesTouches: true
    }
    // The card, drawn from its 9-slice picture at half size.
    BorderImage {
        x: -6; y: -6
        width: (finestra.width + 12) * 2; height: (finestra.height + 12) * 2
        scale: 0.5
        transformOrigin: Item.TopLeft
        source: "qrc:/Img/Sprites/finestra.png"
        border { left: 40; top: 40; right: 40; bottom: 40 }
    }
    Label {
        id: titoloFinestra
        objectName: "Titolo"
        x: 22; y: 16; width: finestra.width - 84; height: 36
        fontSize: 21
        bold: true
        color: "#1b2a4a"
        wrap: false
    }
    Button {
        objectName: "Chiudi"
        action: finestra.azioneChiudi
        x: finestra.width - 56; y: 12; width: 42; height: 42
        shape: Sprite.Ellipse
        color: "#eef1f6"
        text: "✕"
        textColor: "#4a5670"
        fontSize: 20
        active: finestra.azioneChiudi !== ""
    }
    Sprite {
        x: 22; y: 58; width: finestra.width - 44; height: 1
        color: "#e3e7ee"
    }
    Node {
        id: corpo
        objectName: "Corpo"
        x: 22; y: 70
        width: finestra.width - 44; height: finestra.height - 90
    }
}
