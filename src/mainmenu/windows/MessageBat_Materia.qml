import QtQuick
import Boravia.Ui

// A question-bank window; its contents come with the question-bank screens.
Finestra {
    objectName: "MessageBat_Materia"
    titolo: "Materie"
    azioneChiudi: "BackMessageBat_Materia"

    Label {
        objectName: "Descrizione"
        width: parent.width; height: 60
        fontSize: 17
        color: "#4a5670"
        text: "Scegli le materie della tua batteria personale."
    }
}
