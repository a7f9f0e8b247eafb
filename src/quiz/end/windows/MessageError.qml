import Boravia.Ui
import Boravia.Presentation

// The report of a faulty question: which question it is, the kinds of fault (any of them may be
// ticked), the user's description, and the send button.
WindowFrame {
    id: finestra
    objectName: "MessageError"
    titolo: "Segnala un errore"
    closeAction: "BackDaError"
    width: Math.min(parent ? parent.width - 2 * Theme.spaceM : 360, 420)
    height: 536

    readonly property real larghezza: width - 2 * Theme.windowMargin

    component Difetto: Toggle {
        width: parent ? parent.width : 0; height: 36
        style: Toggle.Check
        fontSize: Theme.fontBody
        color: Theme.accent
        textColor: Theme.ink
    }

    Label {
        objectName: "LblConcorso"
        width: finestra.larghezza; height: 62
        verticalAlignment: Label.Top
        fontSize: Theme.fontNote
        color: Theme.inkSoft
    }
    Label {
        objectName: "LblMateria"
        y: 64; width: finestra.larghezza; height: 40
        verticalAlignment: Label.Top
        fontSize: Theme.fontNote
        color: Theme.inkSoft
    }
    Label {
        objectName: "LblId"
        y: 104; width: finestra.larghezza; height: 20
        fontSize: Theme.fontCaption
        wrap: false
        color: Theme.inkMuted
        active: false
    }
    Label {
        y: 116; width: finestra.larghezza; height: 28
        fontSize: Theme.fontLabel
        bold: true
        wrap: false
        color: Theme.ink
        text: "Che cosa non va?"
    }
    Difetto {
        objectName: "OggettoOpt_Ort"
        y: 148
        text: "Ortografia o grammatica"
    }
    Difetto {
        objectName: "OggettoOpt_Sba"
        y: 148 + 38
        text: "Risposta sbagliata"
    }
    Difetto {
        objectName: "OggettoOpt_Mfor"
        y: 148 + 2 * 38
        text: "Domanda mal formulata"
    }
    Difetto {
        objectName: "OggettoOpt_Altro"
        y: 148 + 3 * 38
        text: "Altro"
    }
    Input {
        objectName: "OggettoMessaggio"
        y: 308; width: finestra.larghezza; height: 50
        fontSize: Theme.fontBody
        color: Theme.surfaceSunken
        textColor: Theme.ink
        maxLength: 7000 // the longest description that goes
        placeholder: "Descrivi l'errore"
    }
    Label {
        y: 362; width: finestra.larghezza; height: 18
        fontSize: Theme.fontCaption
        wrap: false
        color: Theme.inkMuted
        text: "Da 15 a 7000 caratteri"
    }
    Button {
        action: "InviaMessaggioErrore"
        y: 392; width: finestra.larghezza; height: 54
        radius: 27
        shadow: true
        color: Theme.success
        text: "Invia la segnalazione"
        textColor: Theme.onDark
        fontSize: Theme.fontButton
    }
}
