import Boravia.Ui
import Boravia.Presentation

// The settings window: the three exam settings with their help, the sound switch, the language
// and the theme.
WindowFrame {
    id: setup
    objectName: "MessageSetup"
    titolo: "Impostazioni"
    closeAction: "SetupEsci"
    // Taller with the push-token button.
    height: send.active ? 490 : 436

    component Entry: Label {
        width: 150; height: 48
        fontSize: Theme.fontLabel
        color: Theme.ink
    }
    // The help of a field: a small round button beside its name.
    component Help: Button {
        x: 154; width: 30; height: 30
        shape: Sprite.Ellipse
        color: Theme.accentTint
        text: "?"
        textColor: Theme.accent
        fontSize: Theme.fontBody
    }

    Entry { y: 0; text: "Domande esame" }
    Help { objectName: "HelpDomande"; action: "HelpDomande"; y: 9 }
    Input {
        objectName: "OggettoDomandeQuiz"
        x: parent.width - 110; y: 2; width: 110; height: 44
        color: Theme.surfaceSunken
        fontSize: Theme.fontButton
    }
    Entry { y: 58; text: "Punti esame" }
    Help { objectName: "HelpPunti"; action: "HelpPunti"; y: 67 }
    Input {
        objectName: "OggettoPuntiQuiz"
        x: parent.width - 110; y: 60; width: 110; height: 44
        color: Theme.surfaceSunken
        fontSize: Theme.fontButton
    }
    Entry { y: 116; text: "Minuti esame" }
    Help { objectName: "HelpMinuti"; action: "HelpMinuti"; y: 125 }
    Input {
        objectName: "OggettoTempoQuiz"
        x: parent.width - 110; y: 118; width: 110; height: 44
        color: Theme.surfaceSunken
        fontSize: Theme.fontButton
    }
    Sprite { y: 176; width: parent.width; height: 1; color: Theme.hairline }
    Entry { y: 188; text: "Effetti sonori" }
    Toggle {
        objectName: "OggettoSuonoOn"
        action: "SalvaImpostazioneAudio"
        x: parent.width - 76; y: 196; width: 76; height: 34
        style: Toggle.Switch
        color: Theme.success
    }
    Entry { y: 246; text: "Lingua" }
    PopupList {
        objectName: "ListLingue"
        action: "ListOnChange"
        x: parent.width - 190; y: 248; width: 190; height: 44
        fontSize: Theme.fontLabel
    }
    Entry { y: 304; text: "Tema" }
    PopupList {
        objectName: "OggettoSkin"
        action: "OnChange"
        x: parent.width - 190; y: 306; width: 190; height: 44
        fontSize: Theme.fontBodyLarge
    }
    // Only with a push token: the maker registers it for test messages.
    Button {
        id: send
        objectName: "InviaToken"
        action: "InviaTokenPushMessage"
        y: 364; width: parent.width; height: 40
        radius: Theme.radiusField
        color: Theme.control
        text: "Invia il token per i messaggi di prova"
        textColor: Theme.inkSoft
        fontSize: Theme.fontNote
        active: false
    }
}
