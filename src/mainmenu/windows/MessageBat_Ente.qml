import QtQuick
import Boravia.Ui

// A question-bank window; its contents come with the question-bank screens.
Finestra {
    objectName: "MessageBat_Ente"
    titolo: "Ente"
    azioneChiudi: "BackMessageBat_Ente"

    Label {
        objectName: "Descrizione"
        width: parent.width; height: 60
        fontSize: 17
        color: "#4a5670"
        text: "Scegli l'ente che bandisce il concorso."
    }
}
