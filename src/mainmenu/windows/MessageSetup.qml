import QtQuick
import Boravia.Ui

// The settings window: the three exam settings, the sound switch, the language and the theme.
Finestra {
    id: setup
    objectName: "MessageSetup"
    titolo: "Impostazioni"
    azioneChiudi: "SetupEsci"
    height: 420

    component Voce: Label {
        width: 170; height: 48
        fontSize: 17
        color: "#1b2a4a"
    }

    Voce { y: 0; text: "Domande esame" }
    Input {
        objectName: "OggettoDomandeQuiz"
        x: parent.width - 120; y: 2; width: 120; height: 44
        color: "#f2f4f8"
        fontSize: 19
    }
    Voce { y: 58; text: "Punti per risposta" }
    Input {
        objectName: "OggettoPuntiQuiz"
        x: parent.width - 120; y: 60; width: 120; height: 44
        color: "#f2f4f8"
        fontSize: 19
    }
    Voce { y: 116; text: "Minuti esame" }
    Input {
        objectName: "OggettoTempoQuiz"
        x: parent.width - 120; y: 118; width: 120; height: 44
        color: "#f2f4f8"
        fontSize: 19
    }
    Sprite { y: 176; width: parent.width; height: 1; color: "#e3e7ee" }
    Voce { y: 188; text: "Effetti sonori" }
    Toggle {
        objectName: "OggettoSuonoOn"
        x: parent.width - 76; y: 196; width: 76; height: 34
        style: Toggle.Switch
        color: "#17a566"
    }
    Voce { y: 246; text: "Lingua" }
    PopupList {
        objectName: "ListLingue"
        x: parent.width - 170; y: 248; width: 170; height: 44
        fontSize: 17
        items: ["Italian"]
        value: "Italian"
    }
    Voce { y: 304; text: "Tema" }
    PopupList {
        objectName: "OggettoSkin"
        x: parent.width - 170; y: 306; width: 170; height: 44
        fontSize: 16
        items: ["Metal Asphalt", "Navy Wood", "Leather Asphalt", "All Leather", "Old Paper", "Stone Rose", "Metal White"]
        value: "Leather Asphalt"
    }
}
