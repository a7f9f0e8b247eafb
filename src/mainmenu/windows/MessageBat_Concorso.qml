import QtQuick
import Boravia.Ui

// A question-bank window; its contents come with the question-bank screens.
Finestra {
    objectName: "MessageBat_Concorso"
    titolo: "Concorso"
    azioneChiudi: "BackMessageBat_Concorso"

    Label {
        objectName: "Descrizione"
        width: parent.width; height: 60
        fontSize: 17
        color: "#4a5670"
        text: "Scegli il concorso."
    }
}
