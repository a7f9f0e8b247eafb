import QtQuick
import Boravia.Ui
import Boravia.Presentation

// The quiz menu, for now: the current battery and the way back to the main screen.
Node {
    id: scena
    objectName: "MenuQuiz"

    Texture {
        objectName: "sfondo1"
        anchors.fill: parent
        source: "Img/Sfondi/Leather"
    }
    Sprite {
        anchors.fill: parent
        color: Theme.transparent
        gradientTo: Theme.veil
    }
    Label {
        objectName: "Titolo"
        x: 24; y: 40; width: scena.width - 48; height: 44
        alignment: Label.Center
        fontSize: Theme.fontHero
        bold: true
        wrap: false
        color: Theme.onDark
        text: "Quiz"
    }
    Sprite {
        width: scena.width - 36; height: 110
        x: 18; y: scena.height / 2 - 120
        radius: 20
        color: Theme.glass
        borderColor: Theme.glassEdge
        borderWidth: 1
        Label {
            x: 18; y: 12; width: parent.width - 36; height: 18
            fontSize: Theme.fontCaption
            bold: true
            wrap: false
            color: Theme.highlight
            text: "BATTERIA"
        }
        Label {
            objectName: "LabelBatteria"
            x: 18; y: 34; width: parent.width - 36; height: 64
            fontSize: Theme.fontButton
            bold: true
            color: Theme.onDark
            verticalAlignment: Label.Top
        }
    }
    Button {
        action: "TornaAlMenu"
        width: 220; height: 54
        anchors.horizontalCenter: parent.horizontalCenter
        y: scena.height / 2 + 40
        radius: 27
        color: Theme.glassButton
        borderColor: Theme.glassButtonEdge
        borderWidth: 1.5
        text: "◂  Menu principale"
        fontSize: Theme.fontButton
    }
}
