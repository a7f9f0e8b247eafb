import Boravia.Ui
import Boravia.Presentation

// The name of a personal battery; the confirmation checks it and opens the subjects.
WindowFrame {
    objectName: "MessageBat_Nome"
    titolo: "Nome della batteria"
    closeAction: "BackMessageBat_Nome"
    height: 300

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
    Button {
        objectName: "ConfermaNome"
        action: "ApreMessageBat_Materia"
        y: 134; width: parent.width; height: 56
        radius: 28
        shadow: true
        color: Theme.accent
        text: "Scegli le materie"
        textColor: Theme.onDark
        fontSize: Theme.fontButton
    }
}
