import QtQuick
import Boravia.Ui

// A question-bank window; its contents come with the question-bank screens.
Finestra {
    objectName: "MessageBat_Riepilogo"
    titolo: "Riepilogo"
    azioneChiudi: "BackMessageBat_Riepilogo"

    Label {
        objectName: "Descrizione"
        width: parent.width; height: 60
        fontSize: 17
        color: "#4a5670"
        text: "Controlla la batteria prima di scaricarla."
    }
}
