import Boravia.Ui
import Boravia.Presentation

// The kind of the new battery: the questions of a competition, or a personal mix of subjects.
WindowFrame {
    id: frame
    objectName: "MessageBat_Selez"
    titolo: "Nuova batteria"
    closeAction: "BackMessageBat_Selez"
    height: 440

    component Choice: Button {
        id: choice
        property alias titolo: choiceTitle.text
        property alias explanation: choiceExplanation.text
        property alias icon: choiceIcon.source
        width: parent ? parent.width : 0; height: 132
        radius: 20
        shadow: true
        Sprite {
            x: 16; y: 16; width: 56; height: 56
            shape: Sprite.Ellipse
            color: Theme.glassLight
            Texture {
                id: choiceIcon
                x: 12; y: 12; width: 32; height: 32
                keepAspect: true
            }
        }
        Label {
            id: choiceTitle
            x: 86; y: 16; width: choice.width - 100; height: 30
            fontSize: Theme.fontButton
            bold: true
            wrap: false
            color: Theme.onDark
        }
        Label {
            id: choiceExplanation
            x: 86; y: 48; width: choice.width - 100; height: 72
            fontSize: Theme.fontNote
            verticalAlignment: Label.Top
            color: Theme.accentTint
        }
    }

    Label {
        width: parent.width; height: 40
        fontSize: Theme.fontBodyLarge
        color: Theme.inkSoft
        text: "Come vuoi comporre la nuova batteria di domande?"
    }
    Choice {
        objectName: "SceltaConcorso"
        action: "ApreMessageBat_Ente"
        y: 48
        color: Theme.accent
        icon: "Img/Icone/quiz"
        titolo: "Concorso"
        explanation: "Tutte le domande di un concorso, anno per anno, come uscite alla prova."
    }
    Choice {
        objectName: "SceltaPersonale"
        action: "ApreMessageBat_Nome"
        y: 194
        color: Theme.success
        icon: "Img/Icone/preferito"
        titolo: "Personalizzata"
        explanation: "Scegli tu le materie, anche da concorsi diversi, fino a un massimo di 15."
    }
}
