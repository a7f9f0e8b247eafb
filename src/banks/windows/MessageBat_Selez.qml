import Boravia.Ui
import Boravia.Presentation

// The kind of the new battery: the questions of a competition, or a personal mix of subjects.
WindowFrame {
    id: frame
    objectName: "MessageBat_Selez"
    titolo: "Nuova batteria"
    azioneChiudi: "BackMessageBat_Selez"
    height: 440

    component Scelta: Button {
        id: scelta
        property alias titolo: titoloScelta.text
        property alias spiegazione: spiegazioneScelta.text
        property alias icona: iconaScelta.source
        width: parent ? parent.width : 0; height: 132
        radius: 20
        shadow: true
        Sprite {
            x: 16; y: 16; width: 56; height: 56
            shape: Sprite.Ellipse
            color: Theme.glassLight
            Texture {
                id: iconaScelta
                x: 12; y: 12; width: 32; height: 32
                keepAspect: true
            }
        }
        Label {
            id: titoloScelta
            x: 86; y: 16; width: scelta.width - 100; height: 30
            fontSize: Theme.fontButton
            bold: true
            wrap: false
            color: Theme.onDark
        }
        Label {
            id: spiegazioneScelta
            x: 86; y: 48; width: scelta.width - 100; height: 72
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
    Scelta {
        objectName: "SceltaConcorso"
        action: "ApreMessageBat_Ente"
        y: 48
        color: Theme.accent
        icona: "Img/Icone/quiz"
        titolo: "Concorso"
        spiegazione: "Tutte le domande di un concorso, anno per anno, come uscite alla prova."
    }
    Scelta {
        objectName: "SceltaPersonale"
        action: "ApreMessageBat_Nome"
        y: 194
        color: Theme.success
        icona: "Img/Icone/preferito"
        titolo: "Personalizzata"
        spiegazione: "Scegli tu le materie, anche da concorsi diversi, fino a un massimo di 15."
    }
}
