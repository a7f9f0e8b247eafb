import Boravia.Ui
import Boravia.Presentation

// A question-bank window; its contents come with the question-bank screens.
WindowFrame {
    objectName: "MessageBat_Materia"
    titolo: "Materie"
    azioneChiudi: "BackMessageBat_Materia"

    Label {
        objectName: "SottoTitolo"
        width: parent.width - 56; height: 46
        fontSize: Theme.fontLabel
        color: Theme.inkSoft
        text: "Scegli le materie della tua batteria personale."
    }
    // The search: the button gives way to the field while a search is typed.
    Input {
        objectName: "TxtFinder"
        width: parent.width; height: 46
        color: Theme.surfaceSunken
        fontSize: Theme.fontLabel
        placeholder: "Cerca una materia"
        active: false
    }
    Button {
        objectName: "ButtonFinder"
        x: parent.width - 46; width: 46; height: 46
        shape: Sprite.Ellipse
        color: Theme.control
        textColor: Theme.inkSoft
        text: "⌕"
        fontSize: Theme.fontTitle
    }
}
