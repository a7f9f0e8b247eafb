import QtQuick
import Boravia.Ui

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
        color: "#00000000"
        gradientTo: "#66000000"
    }
    Label {
        objectName: "Titolo"
        x: 24; y: 40; width: scena.width - 48; height: 44
        alignment: Label.Center
        fontSize: 30
        bold: true
        wrap: false
        color: "white"
        text: "Quiz"
    }
    Sprite {
        width: scena.width - 36; height: 110
        x: 18; y: scena.height / 2 - 120
        radius: 20
        color: "#8c120d0a"
        borderColor: "#40ffffff"
        borderWidth: 1
        Label {
            x: 18; y: 12; width: parent.width - 36; height: 18
            fontSize: 12
            bold: true
            wrap: false
            color: "#ffc870"
            text: "BATTERIA"
        }
        Label {
            objectName: "LabelBatteria"
            x: 18; y: 34; width: parent.width - 36; height: 64
            fontSize: 19
            bold: true
            color: "white"
            verticalAlignment: Label.Top
        }
    }
    Button {
        action: "TornaAlMenu"
        width: 220; height: 54
        anchors.horizontalCenter: parent.horizontalCenter
        y: scena.height / 2 + 40
        radius: 27
        color: "#d91a2233"
        borderColor: "#66ffffff"
        borderWidth: 1.5
        text: "◂  Menu principale"
        fontSize: 19
    }
}
