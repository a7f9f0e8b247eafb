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
        id: intestazione
        objectName: "Intestazione"
        width: parent.width; height: contentHeight
        fontSize: Theme.fontBodyLarge
        color: Theme.inkSoft
        text: "Segnalaci un problema o proponi un miglioramento: ti risponderemo al più presto."
    }
    Input {
        objectName: "TxtMessaggio"
        y: intestazione.height + Theme.spaceM; width: parent.width; height: 120
        color: Theme.surfaceSunken
        fontSize: Theme.fontLabel
        placeholder: "Il tuo messaggio"
    }
    Input {
        objectName: "TxtEmail"
        y: intestazione.height + 120 + 2 * Theme.spaceM; width: parent.width; height: 46
        color: Theme.surfaceSunken
        fontSize: Theme.fontLabel
        placeholder: "La tua e-mail (facoltativa)"
    }
}
