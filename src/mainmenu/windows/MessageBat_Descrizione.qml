import QtQuick
import Boravia.Ui

// A question-bank window; its contents come with the question-bank screens.
Finestra {
    objectName: "MessageBat_Descrizione"
    titolo: "Descrizione"
    azioneChiudi: "BackMessageBat_Descrizione"

    Label {
        objectName: "Descrizione"
        width: parent.width; height: 60
        fontSize: 17
        color: "#4a5670"
        text: "La descrizione completa del concorso."
    }
}
