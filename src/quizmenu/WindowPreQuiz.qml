import QtQuick as Q
import Boravia.Ui

// The pre-quiz window: what is being practised, then one row per counter; a row starts its
// practice mode, its "?" explains the counter.
Card {
    id: finestra
    objectName: "WindowPreQuiz"
    titolo: "Scegli cosa ripassare"
    closeAction: "BackPreQuiz"
    height: 86 + righe.y + 7 * (Look.rowHeight + Look.smallGap)

    // A counter row: the level's colour, its caption, the count (the label the controller
    // writes) and, for the levels that have one, the help button.
    component CounterRow: Button {
        id: riga
            property alias caption: didascalia.text
        property alias counterName: numero.objectName
        property alias dot: pallino.color
        property string helpAction: ""
        property real rowWidth: 300
        width: rowWidth; height: Look.rowHeight
        radius: Look.radius - 4
        color: Look.rowFill
        borderColor: Look.rowBorder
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
            fontSize: Look.fontBody
            bold: true
            wrap: false
            color: Look.ink
        }
        Label {
            id: numero
            x: riga.width - 104; width: 54; height: riga.height
            alignment: Label.Right
            fontSize: Look.fontLarge
            bold: true
            wrap: false
            color: Look.ink
            text: "0"
        }
        Button {
            action: riga.helpAction
            x: riga.width - 42; y: (riga.height - height) / 2
            width: Look.helpSize; height: Look.helpSize
            shape: Sprite.Ellipse
            color: Look.helpFill
            text: "?"
            textColor: Look.primary
            fontSize: Look.fontBody
            active: riga.helpAction !== ""
        }
    }

    Label {
        objectName: "ArgomentoPreQuiz"
        width: finestra.bodyWidth; height: 30
        fontSize: Look.fontBody
        bold: true
        wrap: false
        color: Look.primary
    }
    Sprite {
        id: avviso
        objectName: "AvvisoLettura"
        y: 32; width: finestra.bodyWidth; height: 30
        radius: 10
        color: Look.notice
        active: false
        Label {
            x: 10; width: parent.width - 20; height: 30
            fontSize: Look.fontSmall
            wrap: false
            color: Look.noticeInk
            text: "Modalità lettura: la risposta esatta è in vista"
        }
    }
    Q.Column {
        id: righe
        y: avviso.active ? 70 : 38
        spacing: Look.smallGap
        CounterRow {
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_da_Svolgere"
            caption: "Da svolgere"; counterName: "quizNonEff"; dot: Look.levelTodo
            helpAction: "Help_DaSvolgere"
        }
        CounterRow {
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_Errati"
            caption: "Errati"; counterName: "quizErrati"; dot: Look.levelWrong
            helpAction: "Help_Errati"
        }
        CounterRow {
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_Esatti_Ripasso"
            caption: "Esatti 1 volta"; counterName: "quizRipasso"; dot: Look.levelOnce
            helpAction: "Help_Corretti"
        }
        CounterRow {
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_Esatti_2Ripasso"
            caption: "Esatti e confermati"; counterName: "quiz2Ripasso"
            dot: Look.levelTwice
            helpAction: "Help_Confermati"
        }
        CounterRow {
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_Esatti_Confermati"
            caption: "Esatti e riconfermati"; counterName: "quizEsatti"
            dot: Look.levelThrice
            helpAction: "Help_RiConfermati"
        }
        CounterRow {
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_Preferiti"
            caption: "Preferiti"; counterName: "quizPreferito"; dot: Look.levelFavourite
        }
        CounterRow {
            rowWidth: finestra.bodyWidth
            action: "ApreQuiz_Tutti"
            caption: "Tutti"; counterName: "quizTutti"; dot: Look.levelAll
        }
    }
}
