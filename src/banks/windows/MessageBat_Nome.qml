import Boravia.Ui
import Boravia.Presentation

// A question-bank window; its contents come with the question-bank screens.
WindowFrame {
    objectName: "MessageBat_Nome"
    titolo: "Nome della batteria"
    azioneChiudi: "BackMessageBat_Nome"

    Label {
        objectName: "Descrizione"
        width: parent.width; height: 60
        fontSize: Theme.fontLabel
        color: Theme.inkSoft
        text: "Dai un nome alla tua batteria personale."
    }
}
