import Boravia.Ui
import Boravia.Presentation

// Stands in for the start-up screen until the real one is registered under "Startup".
Node {
    objectName: "Startup"
    AdattaCameraSuDispositivo { }

    Sprite {
        objectName: "Sfondo"
        anchors.fill: parent
        color: "#1d3f8f"
        gradientTo: "#3b7be0"
    }
    Sprite {
        objectName: "Logo"
        x: (parent.width - 132) / 2; y: 150; width: 132; height: 132
        shape: Sprite.Ellipse
        color: "white"
        shadow: true
        Label {
            anchors.fill: parent
            alignment: Label.Center
            text: "B"
            fontSize: 72
            bold: true
            color: "#1d3f8f"
        }
    }
    Label {
        objectName: "Titolo"
        x: 20; y: 306; width: parent.width - 40; height: 54
        alignment: Label.Center
        text: "Boravia"
        fontSize: 44
        bold: true
        color: "white"
    }
    Label {
        objectName: "Sottotitolo"
        x: 20; y: 364; width: parent.width - 40; height: 60
        alignment: Label.Center
        text: "Quiz per concorsi pubblici"
        fontSize: 21
        color: "#dbe6ff"
    }
    Button {
        action: "Inizia"
        x: (parent.width - 240) / 2; y: parent.height - 190; width: 240; height: 64
        text: "Inizia"
        color: "white"
        textColor: "#1d3f8f"
        radius: 32
        MyUIPlaySound { audioClip: "Sounds/click.wav" }
    }
    Window {
        objectName: "Benvenuto"
        x: 36; y: (parent.height - 200) / 2; width: parent.width - 72; height: 200
        active: false
        Sprite { anchors.fill: parent; color: "white"; radius: 28; shadow: true }
        Label {
            objectName: "BenvenutoText"
            x: 24; y: 24; width: parent.width - 48; height: 152
            alignment: Label.Center
            fontSize: 22
            color: "#1b2a4a"
            text: "[1d3f8f]Benvenuto![-]\n\nLe schermate dell'applicazione arriveranno qui."
        }
    }
}
