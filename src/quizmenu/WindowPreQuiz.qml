import QtQuick as Q
import Boravia.Ui

// The pre-quiz window: what is being practised, then one row per counter; a row starts its
// practice mode, its "?" explains the counter.
Card {
    id: finestra
    objectName: "WindowPreQuiz"
    titolo: "Scegli cosa ripassare"
    closeAction: "BackPreQuiz"
    height: 86 + 68 + 7 * (look.rowHeight + look.smallGap)

    // A counter row: the level's colour, its caption, the count (the label the controller
    // writes) and, for the levels that have one, the help button.
    component CounterRow: Button {
        id: riga
        required property Look look
        property alias caption: didascalia.text
        property alias counterName: numero.objectName
        property alias dot: pallino.color
        property string helpAction: ""
        property real rowWidth: 300
        width: rowWidth; height: look.rowHeight
        radius: look.radius - 4
        color: look.rowFill
        borderColor: look.rowBorder
        borderWidth: 1
        opacity: numero.text === "0" ? 0.55 : 1
        Sprite {
            id: pallino
            x: 14; y: (riga.height - 14) / 2; width: 14; height: 14
            shape: Sprite.Ellipse
        }
        Label {
            id: didascalia
            x: 38; width: riga.width - 38 - 104; height: riga.height
            fontSize: riga.look.fontBody
            bold: true
            wrap: false
            color: riga.look.ink
        }
        Label {
            id: numero
            x: riga.width - 104; width: 54; height: riga.height
            alignment: Label.Right
            fontSize: riga.look.fontLarge
            bold: true
            wrap: false
            color: riga.look.ink
            text: "0"
        }
        Button {
            action: riga.helpAction
            x: riga.width - 42; y: (riga.height - height) / 2
            width: riga.look.helpSize; height: riga.look.helpSize
            shape: Sprite.Ellipse
            color: riga.look.helpFill
            text: "?"
            textColor: riga.look.primary
            fontSize: riga.look.fontBody
            active: riga.helpAction !== ""
        }
    }

    Label {
        objectName: "ArgomentoPreQuiz"
        width: finestra.bodyWidth; height: 30
        fontSize: finestra.look.fontBody
        bold: true
        wrap: false
        color: finestra.look.primary
    }
    Sprite {
        objectName: "AvvisoLettura"
        y: 32; width: finestra.bodyWidth; height: 30
        radius: 10
        color: finestra.look.notice
        active: false
        Label {
            x: 10; width: parent.width - 20; height: 30
            fontSize: finestra.look.fontSmall
            wrap: false
            color: finestra.look.noticeInk
            text: "Modalità lettura: vedrai subito la risposta esatta"
        }
    }
    Q.Column {
        y: 68
        spacing: finestra.look.smallGap
        CounterRow {
            look: finestra.look
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_da_Svolgere"
            caption: "Da svolgere"; counterName: "quizNonEff"; dot: finestra.look.levelTodo
            helpAction: "Help_DaSvolgere"
        }
        CounterRow {
            look: finestra.look
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_Errati"
            caption: "Errati"; counterName: "quizErrati"; dot: finestra.look.levelWrong
            helpAction: "Help_Errati"
        }
        CounterRow {
            look: finestra.look
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_Esatti_Ripasso"
            caption: "Esatti 1 volta"; counterName: "quizRipasso"; dot: finestra.look.levelOnce
            helpAction: "Help_Corretti"
        }
        CounterRow {
            look: finestra.look
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_Esatti_2Ripasso"
            caption: "Esatti e confermati"; counterName: "quiz2Ripasso"
            dot: finestra.look.levelTwice
            helpAction: "Help_Confermati"
        }
        CounterRow {
            look: finestra.look
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_Esatti_Confermati"
            caption: "Esatti e riconfermati"; counterName: "quizEsatti"
            dot: finestra.look.levelThrice
            helpAction: "Help_RiConfermati"
        }
        CounterRow {
            look: finestra.look
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_Preferiti"
            caption: "Preferiti"; counterName: "quizPreferito"; dot: finestra.look.levelFavourite
        }
        CounterRow {
            look: finestra.look
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_Tutti"
            caption: "Tutti"; counterName: "quizTutti"; dot: finestra.look.levelAll
        }
    }
}
