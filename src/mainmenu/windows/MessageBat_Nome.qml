import QtQuick
import Boravia.Ui

// A question-bank window; its contents come with the question-bank screens.
Finestra {
    objectName: "MessageBat_Nome"
    titolo: "Nome della batteria"
    azioneChiudi: "BackMessageBat_Nome"

    Label {
        objectName: "Descrizione"
        width: parent.width; height: 60
        fontSize: 17
        color: "#4a5670"
        text: "Dai un nome alla tua batteria personale."
    }
}
