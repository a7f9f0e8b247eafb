import QtQuick
import Boravia.Ui
import Boravia.Presentation

// The settings window: the three exam settings, the sound switch, the language and the theme.
WindowFrame {
    id: setup
    objectName: "MessageSetup"
    titolo: "Impostazioni"
    azioneChiudi: "SetupEsci"
    height: 420

    component Voce: Label {
        width: 170; height: 48
        fontSize: Theme.fontLabel
        color: Theme.ink
    }

    Voce { y: 0; text: "Domande esame" }
    Input {
        objectName: "OggettoDomandeQuiz"
        x: parent.width - 120; y: 2; width: 120; height: 44
        color: Theme.surfaceSunken
        fontSize: Theme.fontButton
    }
    Voce { y: 58; text: "Punti per risposta" }
    Input {
        objectName: "OggettoPuntiQuiz"
        x: parent.width - 120; y: 60; width: 120; height: 44
        color: Theme.surfaceSunken
        fontSize: Theme.fontButton
    }
    Voce { y: 116; text: "Minuti esame" }
    Input {
        objectName: "OggettoTempoQuiz"
        x: parent.width - 120; y: 118; width: 120; height: 44
        color: Theme.surfaceSunken
        fontSize: Theme.fontButton
    }
    Sprite { y: 176; width: parent.width; height: 1; color: Theme.hairline }
    Voce { y: 188; text: "Effetti sonori" }
    Toggle {
        objectName: "OggettoSuonoOn"
        x: parent.width - 76; y: 196; width: 76; height: 34
        style: Toggle.Switch
        color: Theme.success
    }
    Voce { y: 246; text: "Lingua" }
    PopupList {
        objectName: "ListLingue"
        x: parent.width - 170; y: 248; width: 170; height: 44
        fontSize: Theme.fontLabel
        items: ["Italian"]
        value: "Italian"
    }
    Voce { y: 304; text: "Tema" }
    PopupList {
        objectName: "OggettoSkin"
        x: parent.width - 170; y: 306; width: 170; height: 44
        fontSize: Theme.fontBodyLarge
        items: ["Metal Asphalt", "Navy Wood", "Leather Asphalt", "All Leather", "Old Paper", "Stone Rose", "Metal White"]
        value: "Leather Asphalt"
    }
}
