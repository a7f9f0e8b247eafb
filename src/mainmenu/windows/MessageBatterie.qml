import QtQuick
import Boravia.Ui

// A question-bank window; its contents come with the question-bank screens.
Finestra {
    objectName: "MessageBatterie"
    titolo: "Le tue batterie"
    azioneChiudi: "BatterieEsci"

    Label {
        objectName: "Descrizione"
        width: parent.width; height: 60
        fontSize: 17
        color: "#4a5670"
        text: "Qui troverai le batterie di domande scaricate sul dispositivo."
    }
}
