import Boravia.Ui
import Boravia.Presentation

// A question-bank window; its contents come with the question-bank screens.
WindowFrame {
    objectName: "MessageBat_Materia"
    titolo: "Materie"
    azioneChiudi: "BackMessageBat_Materia"

    Label {
        objectName: "Descrizione"
        width: parent.width; height: 60
        fontSize: Theme.fontLabel
        color: Theme.inkSoft
        text: "Scegli le materie della tua batteria personale."
    }
}
