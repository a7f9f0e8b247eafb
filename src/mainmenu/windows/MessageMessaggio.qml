import QtQuick
import Boravia.Ui
import Boravia.Presentation

// The contact window: a message to the maker, with an address for the answer. TxtMessaggio holds
// the typed message and MessaggioEmail the typed address.
WindowFrame {
    objectName: "MessageMessaggio"
    titolo: "Scrivici"
    azioneChiudi: "MessaggioEsci"
    height: 400

    Label {
        objectName: "Intestazione"
        width: parent.width; height: 50
        fontSize: Theme.fontBodyLarge
        color: Theme.inkSoft
        text: "Segnalaci un problema o proponi un miglioramento: ti risponderemo al più presto."
    }
    Input {
        objectName: "TxtMessaggio"
        y: 64; width: parent.width; height: 110
        color: Theme.surfaceSunken
        fontSize: Theme.fontLabel
        placeholder: "Il tuo messaggio"
    }
    Input {
        objectName: "MessaggioEmail"
        y: 186; width: parent.width; height: 46
        color: Theme.surfaceSunken
        fontSize: Theme.fontLabel
        placeholder: "La tua e-mail (facoltativa)"
    }
    Button {
        objectName: "InviaMessaggioEmail"
        action: "InviaMessaggioEmail"
        y: 248; width: parent.width; height: Theme.buttonHeight
        radius: Theme.buttonHeight / 2
        color: Theme.accent
        text: "Invia"
        fontSize: Theme.fontButton
    }
}
