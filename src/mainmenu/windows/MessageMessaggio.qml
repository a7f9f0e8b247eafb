import QtQuick
import Boravia.Ui

// The contact window: a message to the maker.
Finestra {
    objectName: "MessageMessaggio"
    titolo: "Scrivici"
    azioneChiudi: "MessaggioEsci"
    height: 380

    Label {
        objectName: "Intestazione"
        width: parent.width; height: 50
        fontSize: 16
        color: "#4a5670"
        text: "Segnalaci un problema o proponi un miglioramento: ti risponderemo al più presto."
    }
    Input {
        objectName: "TxtMessaggio"
        y: 64; width: parent.width; height: 120
        color: "#f2f4f8"
        fontSize: 17
        placeholder: "Il tuo messaggio"
    }
    Input {
        objectName: "TxtEmail"
        y: 198; width: parent.width; height: 46
        color: "#f2f4f8"
        fontSize: 17
        placeholder: "La tua e-mail (facoltativa)"
    }
}
