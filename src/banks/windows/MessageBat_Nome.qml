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
    Input {
        objectName: "TxtNome"
        y: 64; width: parent.width; height: 46
        color: Theme.surfaceSunken
        fontSize: Theme.fontLabel
        placeholder: "mia batteria quiz"
        text: "mia batteria quiz"
    }
}
