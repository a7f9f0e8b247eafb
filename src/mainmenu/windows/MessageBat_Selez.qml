import QtQuick
import Boravia.Ui

// A question-bank window; its contents come with the question-bank screens.
Finestra {
    objectName: "MessageBat_Selez"
    titolo: "Nuova batteria"
    azioneChiudi: "BackMessageBat_Selez"

    Label {
        objectName: "Descrizione"
        width: parent.width; height: 60
        fontSize: 17
        color: "#4a5670"
        text: "Scegli come comporre la nuova batteria di domande."
    }
}
