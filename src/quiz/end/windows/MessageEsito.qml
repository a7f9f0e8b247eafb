import Boravia.Ui
import Boravia.Presentation

// The result window: the score (or, in practice, the time taken in its place), the figures of
// the run with a help text behind each, a closing sentence, and the ways on.
WindowFrame {
    id: finestra
    objectName: "MessageEsito"
    titolo: "Risultato"
    width: Math.min(parent ? parent.width - 2 * Theme.spaceM : 360, 420)
    height: 650

    readonly property real larghezza: width - 2 * Theme.windowMargin
    readonly property real rigaTabella: 40
    readonly property real cella: 68

    // One figure: its value, tapped for its help text.
    component Cifra: Button {
        id: cifra
        property alias valore: numero.objectName
        property alias colore: numero.color
        property string suffisso: ""
        width: 68; height: 34
        radius: Theme.radiusField
        color: Theme.surfaceSunken
        Label {
            id: numero
            x: 0; y: 0; width: cifra.width - 16; height: cifra.height
            alignment: Label.Right
            fontSize: Theme.fontEmphasis
            bold: true
            wrap: false
            color: Theme.ink
        }
        Label {
            x: cifra.width - 16; y: 0; width: 14; height: cifra.height
            alignment: Label.Left
            fontSize: Theme.fontCaption
            wrap: false
            color: Theme.inkMuted
            text: cifra.suffisso
        }
    }
    // A row of the table: its caption and its figures.
    component Riga: Node {
        id: riga
        property alias didascalia: testoRiga.text
        width: parent ? parent.width : 0; height: 40
        Label {
            id: testoRiga
            x: 0; y: 0; width: riga.width - 2 * 68 - Theme.spaceS; height: 34
            fontSize: Theme.fontBody
            wrap: false
            color: Theme.inkSoft
        }
    }

    // The score group; in practice its captions read "quiz" "svolti in" and the time group
    // stands where the score was.
    Button {
        id: punteggio
        objectName: "GruppoPunteggio"
        action: "Help_Punti"
        width: finestra.larghezza; height: 84
        radius: Theme.radiusCard
        color: Theme.accentTint
        Label {
            objectName: "DidascaliaPunteggio"
            x: Theme.spaceM; y: 12; width: 150; height: 30
            fontSize: Theme.fontLabel
            bold: true
            wrap: false
            color: Theme.ink
            text: "Punteggio"
        }
        Label {
            objectName: "DidascaliaPunteggio2"
            x: Theme.spaceM; y: 42; width: 150; height: 28
            fontSize: Theme.fontNote
            wrap: false
            color: Theme.inkSoft
            text: "ottenuto"
        }
        Label {
            objectName: "StatistichePunteggio"
            x: punteggio.width - width - Theme.spaceM; y: 0; width: 150; height: punteggio.height
            alignment: Label.Right
            fontSize: Theme.fontHero
            bold: true
            wrap: false
            color: Theme.accent
        }
    }
    // The time group.
    Button {
        id: tempo
        objectName: "GruppoTempo"
        action: "Help_Tempo"
        y: 92; width: finestra.larghezza; height: finestra.rigaTabella
        radius: Theme.radiusField
        color: Theme.transparent
        Label {
            objectName: "DidascaliaTempo"
            x: 0; y: 0; width: finestra.larghezza - 100; height: tempo.height
            fontSize: Theme.fontBody
            wrap: false
            color: Theme.inkSoft
            text: "Tempo impiegato"
        }
        Label {
            objectName: "StatisticheLblTimer"
            x: tempo.width - width - Theme.spaceM; y: 0; width: 84; height: tempo.height
            alignment: Label.Right
            fontSize: Theme.fontEmphasis
            bold: true
            wrap: false
            color: Theme.ink
        }
    }

    Riga {
        y: 92 + finestra.rigaTabella
        didascalia: "Quiz svolti"
        Cifra {
            x: finestra.larghezza - 2 * finestra.cella - Theme.spaceS
            action: "Help_QuizSvolti"
            valore: "StatisticheDomande"
        }
        // Shown in an exam only: the share of the exam's questions.
        Node {
            objectName: "GruppoDomande_P"
            x: finestra.larghezza - finestra.cella
            width: finestra.cella; height: finestra.rigaTabella
            Cifra {
                action: "Help_QuizSvolti_P"
                valore: "StatisticheDomande_P"
                suffisso: "%"
            }
        }
    }
    Riga {
        y: 92 + 2 * finestra.rigaTabella
        didascalia: "Esatti"
        Cifra {
            x: finestra.larghezza - 2 * finestra.cella - Theme.spaceS
            action: "Help_QuizEsatti"
            valore: "StatisticheEsatti"
            colore: Theme.success
        }
        Cifra {
            x: finestra.larghezza - finestra.cella
            action: "Help_QuizEsatti_P"
            valore: "StatisticheEsatti_P"
            suffisso: "%"
            colore: Theme.success
        }
    }
    Riga {
        y: 92 + 3 * finestra.rigaTabella
        didascalia: "Errati"
        Cifra {
            x: finestra.larghezza - 2 * finestra.cella - Theme.spaceS
            action: "Help_QuizErrati"
            valore: "StatisticheErrori"
            colore: Theme.danger
        }
        Cifra {
            x: finestra.larghezza - finestra.cella
            action: "Help_QuizErrati_P"
            valore: "StatistichePerce"
            suffisso: "%"
            colore: Theme.danger
        }
    }
    Riga {
        y: 92 + 4 * finestra.rigaTabella
        didascalia: "Confermati"
        Cifra {
            x: finestra.larghezza - 2 * finestra.cella - Theme.spaceS
            action: "Help_QuizConfermati"
            valore: "StatisticheConf"
        }
    }
    Riga {
        y: 92 + 5 * finestra.rigaTabella
        didascalia: "Riconfermati"
        Cifra {
            x: finestra.larghezza - 2 * finestra.cella - Theme.spaceS
            action: "Help_QuizRiConfermati"
            valore: "StatisticheConf2"
        }
    }

    Label {
        objectName: "PromossoBocciatoMess"
        y: 92 + 6 * finestra.rigaTabella + Theme.spaceS
        width: finestra.larghezza; height: 58
        alignment: Label.Center
        fontSize: Theme.fontBody
        color: Theme.ink
    }
    Label {
        objectName: "testoPuoiContinuare"
        y: 92 + 6 * finestra.rigaTabella + 68
        width: finestra.larghezza; height: 40
        alignment: Label.Center
        fontSize: Theme.fontSmall
        color: Theme.accent
        text: "Il quiz non è finito: con «Rivedi tutto» torni alle domande e continui."
    }

    // The ways on.
    Node {
        y: 92 + 6 * finestra.rigaTabella + 116
        width: finestra.larghezza; height: 2 * 48 + Theme.spaceS
        Button {
            action: "ControllaErroriCommessi"
            width: (finestra.larghezza - Theme.spaceS) / 2; height: 48
            radius: 24
            color: Theme.danger
            text: "Rivedi errori"
            textColor: Theme.onDark
            fontSize: Theme.fontSmall
        }
        Button {
            action: "VisualizzaTutteLeRisposte"
            x: (finestra.larghezza + Theme.spaceS) / 2
            width: (finestra.larghezza - Theme.spaceS) / 2; height: 48
            radius: 24
            color: Theme.accent
            text: "Rivedi tutto"
            textColor: Theme.onDark
            fontSize: Theme.fontSmall
        }
        Button {
            action: "AvviaNuovaScheda"
            y: 48 + Theme.spaceS
            width: (finestra.larghezza - Theme.spaceS) / 2; height: 48
            radius: 24
            color: Theme.success
            text: "Nuova scheda"
            textColor: Theme.onDark
            fontSize: Theme.fontSmall
        }
        Button {
            action: "BackDaEsito"
            x: (finestra.larghezza + Theme.spaceS) / 2; y: 48 + Theme.spaceS
            width: (finestra.larghezza - Theme.spaceS) / 2; height: 48
            radius: 24
            color: Theme.control
            borderColor: Theme.borderStrong
            borderWidth: 1
            text: "Menu Quiz"
            textColor: Theme.accent
            fontSize: Theme.fontSmall
        }
    }
}
