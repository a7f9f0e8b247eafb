import QtQuick
import Boravia.Ui
import Boravia.Presentation

// The contact window: a message to the maker.
WindowFrame {
    objectName: "MessageMessaggio"
    titolo: "Scrivici"
    azioneChiudi: "MessaggioEsci"
    height: 380

    Label {
        objectName: "Intestazione"
        width: parent.width; height: 50
        fontSize: Theme.fontBodyLarge
        color: Theme.inkSoft
        text: "Segnalaci un problema o proponi un miglioramento: ti risponderemo al più presto."
    }
    Input {
        objectName: "TxtMessaggio"
        y: 64; width: parent.width; height: 120
        color: Theme.surfaceSunken
        fontSize: Theme.fontLabel
        placeholder: "Il tuo messaggio"
    }
    Input {
        objectName: "TxtEmail"
        y: 198; width: parent.width; height: 46
        color: Theme.surfaceSunken
        fontSize: Theme.fontLabel
        placeholder: "La tua e-mail (facoltativa)"
    }
}
