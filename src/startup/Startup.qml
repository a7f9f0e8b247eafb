import QtQuick
import Boravia.Ui
import Boravia.Presentation

// The start-up screen: the maker's brand, the logo with the edition badge, the presentation
// text (which also carries the block message), the update progress and the version label.
Node {
    id: scena
    objectName: "Startup"

    Sprite {
        objectName: "Sfondo"
        anchors.fill: parent
        color: Theme.nightTop
        gradientTo: Theme.nightBottom
    }
    // Layouts are made for 9:16: the camera keeps that width on taller screens.
    AdattaCameraSuDispositivo { }

    // A tap anywhere leaves early, when leaving is allowed.
    Node {
        objectName: "Esci"
        anchors.fill: parent
        catchesTouches: true
        action: "Esci"
    }

    Texture {
        objectName: "Orvana"
        width: 240; height: 80
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.11
        source: "Img/Splash/Orvana"
        keepAspect: true
    }

    Texture {
        objectName: "Logo"
        width: Math.min(parent.width - 40, 350); height: width * 360 / 700
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.40 - height / 2
        source: "Img/Splash/Logo"
        keepAspect: true
    }

    Texture {
        objectName: "Zelto"
        width: 84; height: 84
        x: parent.width / 2 + 52
        y: parent.height * 0.40 - 116
        rotation: 12
        source: "Img/Splash/Zelto"
        keepAspect: true
    }

    // The presentation text, or the block message: the box grows with its text down to the
    // version label, and a longer text scrolls.
    Node {
        id: presenta
        objectName: "Presenta"
        width: parent.width - 2 * Theme.screenMargin
        height: Math.min(testo.contentHeight, versione.y - Theme.spaceS - y - 2 * Theme.spaceM)
                + 2 * Theme.spaceM
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.66
        Sprite {
            anchors.fill: parent
            radius: 22
            color: Theme.glassFaint
            borderColor: Theme.glassLight
            borderWidth: 1
        }
        ScrollView {
            id: scorrimento
            objectName: "ScrollPresenta"
            x: Theme.spaceM; y: Theme.spaceM
            width: parent.width - 2 * Theme.spaceM; height: parent.height - 2 * Theme.spaceM
            Label {
                id: testo
                objectName: "Testo"
                width: scorrimento.width; height: Math.max(contentHeight, scorrimento.height)
                alignment: Label.Center
                wrap: true
                fontSize: Theme.fontLabel
                color: Theme.onDark
                text: "Preparati ai concorsi pubblici\ncon quiz e simulazioni d'esame"
            }
        }
    }

    ProgressBar {
        objectName: "ProgressBar"
        width: parent.width - 96; height: 10
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.66 + 28
        color: Theme.progress
        trackColor: Theme.glassLight
        // While the document's size is unknown the bar cannot fill: this segment sweeps it.
        Sprite {
            objectName: "Scorrimento"
            width: parent.width * 0.3; height: parent.height
            radius: height / 2
            color: Theme.progress
        }
        Label {
            x: -20; y: -40; width: parent.width + 40; height: 30
            alignment: Label.Center
            fontSize: Theme.fontBodyLarge
            color: Theme.onDarkCool
            text: "Aggiornamento in corso…"
        }
        Button {
            action: "AnnullaAggiornamento"
            width: 150; height: 44
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            radius: 22
            color: Theme.glassLine
            borderColor: Theme.glassEdgeStrong
            borderWidth: 1
            text: "Annulla"
            fontSize: Theme.fontEmphasis
        }
    }

    Label {
        id: versione
        objectName: "OggettoDbVer"
        width: parent.width; height: 24
        y: parent.height - 40
        alignment: Label.Center
        fontSize: Theme.fontSmall
        color: Theme.onDarkMuted
    }
}
