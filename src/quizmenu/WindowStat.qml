import QtQuick as Q
import Boravia.Ui
import Boravia.Presentation

// The statistics window of the battery: the pie of the questions by mastery level with the
// count of each, how much is done and how much of it right, the stored exam simulations as a
// chart of their scores and right answers, the averages over them, and the ways to the
// per-subject figures and to the reset. The controller writes every number.
Card {
    id: finestra
    objectName: "WindowStat"
    titolo: "Statistiche"
    closeAction: "BackStat"
    height: parent ? Math.min(parent.height - 2 * Look.margin, Look.statHeight) : Look.statHeight

    // A rounded panel that groups a part of the window.
    component Group: Sprite {
        radius: Look.radius - 6
        color: Look.rowFill
        borderColor: Look.rowBorder
        borderWidth: 1
    }

    // The "?" that explains a figure.
    component Help: Button {
        width: Look.statHelpSize; height: Look.statHelpSize
        shape: Sprite.Ellipse
        shadow: false
        color: Look.helpFill
        borderColor: Look.helpBorder
        borderWidth: 1
        text: "?"
        textColor: Look.primary
        fontSize: Look.fontSmall
    }

    // A number with a unit after it ("%"), the pair centred where it stands.
    component Figure: Q.Row {
        id: figura
        property alias valueName: valore.objectName
        property alias value: valore.text
        property alias unit: unita.text
        property real size: Look.fontLarge
        spacing: 1
        Label {
            id: valore
            width: implicitWidth; height: figura.size + 6
            fontSize: figura.size
            bold: true
            wrap: false
            color: Look.ink
            text: "0"
        }
        Label {
            id: unita
            width: implicitWidth; height: figura.size + 6
            verticalAlignment: Label.Bottom
            fontSize: figura.size * 0.62
            bold: true
            wrap: false
            color: Look.ink
        }
    }

    // A level of the pie: its colour, its name, its count, its help.
    component LegendRow: Node {
        id: voce
        property alias dot: pallino.color
        property alias caption: nome.text
        property alias countName: conteggio.objectName
        property alias helpAction: aiuto.action
        height: Look.legendRowHeight
        Sprite {
            id: pallino
            y: (voce.height - height) / 2; width: 12; height: 12
            shape: Sprite.Ellipse
        }
        Label {
            id: nome
            x: 18; width: voce.width - 18 - 54 - Look.statHelpSize; height: voce.height
            fontSize: Look.fontTiny
            wrap: false
            color: Look.inkSoft
        }
        Label {
            id: conteggio
            x: voce.width - 54 - Look.statHelpSize - 4; width: 54; height: voce.height
            alignment: Label.Right
            fontSize: Look.fontSmall
            bold: true
            wrap: false
            color: Look.ink
            text: "0"
        }
        Help {
            id: aiuto
            x: voce.width - width; y: (voce.height - height) / 2
        }
    }

    // A colour of the simulations' chart and what it stands for.
    component LegendKey: Node {
        id: chiave
        property alias dot: quadretto.color
        property alias caption: spiegazione.text
        height: 20
        Sprite {
            id: quadretto
            y: 5; width: 10; height: 10
            radius: 2
        }
        Label {
            id: spiegazione
            x: 16; width: chiave.width - 16; height: 20
            fontSize: Look.fontTiny
            wrap: false
            color: Look.inkSoft
        }
    }

    // A figure of its own: a caption over a number, with its help when it has one.
    component Tile: Group {
        id: riquadro
        property alias caption: didascalia.text
        property alias valueName: cifra.valueName
        property alias value: cifra.value
        property alias unit: cifra.unit
        property string helpAction: ""
        Label {
            id: didascalia
            x: 10; y: 6; width: riquadro.width - 20; height: 18
            fontSize: Look.fontTiny
            wrap: false
            color: Look.inkSoft
        }
        Figure {
            id: cifra
            x: 10; y: 26
        }
        Help {
            x: riquadro.width - width - 6; y: riquadro.height - height - 6
            action: riquadro.helpAction
            active: riquadro.helpAction !== ""
        }
    }

    // A slot of the simulations' chart: 0 the column of right and wrong answers out of the
    // exam's questions (its number of right answers under it), 1 a mark this window keeps
    // hidden, 2 the score above it; behind them the column's track (no part of the slot's own).
    component BarSlot: Node {
        id: slot
        property int slotIndex: 0
        x: slotIndex * width
        width: parent ? parent.width / 10 : 0; height: parent ? parent.height : 0
        // The column and, under it, its number, both inside the chart (which needs no clip).
        PieIstoGraph {
            x: (slot.width - Look.slotLabelWidth) / 2; y: Look.scoreHeight
            width: Look.slotLabelWidth; height: slot.height - Look.scoreHeight
            impilato: true
            values: [0, 0]
            numVisibile: [false, false]
            wedgeColors: [Look.barRight, Look.barWrong]
            wedgeprefab: Template {
                objectName: "Colonna"
                Sprite {
                    x: (Look.slotLabelWidth - width) / 2
                    width: Look.statBarWidth
                    height: parent ? parent.height - Look.scoreHeight : 0
                    fillMethod: Sprite.Vertical
                    fillOrigin: Sprite.Bottom
                    Label {
                        x: (parent.width - width) / 2; y: parent.height + 1
                        width: Look.slotLabelWidth; height: Look.scoreHeight - 1
                        alignment: Label.Center
                        fontSize: Look.fontMicro
                        bold: true
                        wrap: false
                    }
                }
            }
        }
        Node {
            active: false
        }
        Label {
            width: slot.width; height: Look.scoreHeight
            alignment: Label.Center
            fontSize: Look.fontMicro
            wrap: false
            color: Look.ink
            active: false
        }
        Q.Rectangle {
            z: -1
            x: (slot.width - width) / 2; y: Look.scoreHeight
            width: Look.statBarWidth; height: slot.height - 2 * Look.scoreHeight
            color: Look.barTrack
        }
    }

    // The questions by level: the pie with the share done in its middle, and its legend.
    Node {
        width: finestra.bodyWidth; height: Look.pieSize
        // Under the wedges: what an empty pie (a battery without questions) still shows.
        Sprite {
            width: Look.pieSize; height: Look.pieSize
            shape: Sprite.Ellipse
            color: Look.pieTodo
        }
        PieGraph {
            objectName: "Grafico_Q_Svolti"
            width: Look.pieSize; height: Look.pieSize
            clip: true // the wedges turn inside it
            values: [0, 0, 0, 0, 1]
            wedgeColors: [Look.levelOnce, Look.levelTwice, Look.levelThrice, Look.levelWrong,
                          Look.pieTodo]
            wedgeprefab: Template {
                objectName: "Spicchio"
                Sprite {
                    width: parent ? parent.width : 0; height: parent ? parent.height : 0
                    shape: Sprite.Ellipse
                    fillMethod: Sprite.Radial
                    borderColor: Look.card
                    borderWidth: 1.5
                }
            }
        }
        Sprite {
            id: foro
            x: (Look.pieSize - width) / 2; y: (Look.pieSize - height) / 2
            width: Look.pieSize * 0.62; height: width
            shape: Sprite.Ellipse
            color: Look.card
            Figure {
                x: (foro.width - width) / 2; y: foro.height / 2 - height + 6
                valueName: "TestoPercSvolto"
                unit: "%"
                size: Look.fontTitle
            }
            Label {
                y: foro.height / 2 + 6; width: foro.width; height: 16
                alignment: Label.Center
                fontSize: Look.fontTiny
                wrap: false
                color: Look.inkFaint
                text: "svolti"
            }
        }
        Q.Column {
            x: Look.pieSize + Look.gap; y: (Look.pieSize - height) / 2
            LegendRow {
                width: finestra.bodyWidth - Look.pieSize - Look.gap
                dot: Look.levelOnce; caption: "Esatti 1 volta"
                countName: "TestoCorretti"; helpAction: "Help_Corretti"
            }
            LegendRow {
                width: finestra.bodyWidth - Look.pieSize - Look.gap
                dot: Look.levelTwice; caption: "Confermati"
                countName: "TestoCorrVerif"; helpAction: "Help_Confermati"
            }
            LegendRow {
                width: finestra.bodyWidth - Look.pieSize - Look.gap
                dot: Look.levelThrice; caption: "Riconfermati"
                countName: "TestoCorrVerif2"; helpAction: "Help_RiConfermati"
            }
            LegendRow {
                width: finestra.bodyWidth - Look.pieSize - Look.gap
                dot: Look.levelWrong; caption: "Errati"
                countName: "TestoSbagliati"; helpAction: "Help_Errati"
            }
            LegendRow {
                width: finestra.bodyWidth - Look.pieSize - Look.gap
                dot: Look.pieTodo; caption: "Da svolgere"
                countName: "TestoDaFare"; helpAction: "Help_DaSvolgere"
            }
        }
    }

    // What is done, how much of it right, how many exams.
    Q.Row {
        id: sintesi
        y: Look.pieSize + Look.gap
        spacing: Look.smallGap
        Tile {
            width: (finestra.bodyWidth - 2 * sintesi.spacing) / 3; height: Look.tileHeight
            caption: "Quiz svolti"; valueName: "TestoNumeroSvolto"
        }
        Tile {
            width: (finestra.bodyWidth - 2 * sintesi.spacing) / 3; height: Look.tileHeight
            caption: "Esatti"; valueName: "TestoPercCorretto"; unit: "%"
        }
        Tile {
            width: (finestra.bodyWidth - 2 * sintesi.spacing) / 3; height: Look.tileHeight
            caption: "Simulazioni"; valueName: "TestoSchede"; helpAction: "Help_Simulaz"
        }
    }

    // The stored simulations, oldest first: score above, right answers below.
    Group {
        id: simulazioni
        y: sintesi.y + Look.tileHeight + Look.gap
        width: finestra.bodyWidth; height: Look.simulationsHeight
        Label {
            x: 12; y: 6; width: simulazioni.width - 24 - Look.statHelpSize; height: 22
            fontSize: Look.fontSmall
            bold: true
            wrap: false
            color: Look.ink
            text: "Ultime 10 simulazioni"
        }
        Help {
            x: simulazioni.width - width - 8; y: 6
            action: "Help_Stat"
        }
        Node {
            id: grafico
            objectName: "Grafico_Media_Quiz"
            x: 4; y: 34; width: simulazioni.width - 8; height: simulazioni.height - 40
            BarSlot { slotIndex: 0 }
            BarSlot { slotIndex: 1 }
            BarSlot { slotIndex: 2 }
            BarSlot { slotIndex: 3 }
            BarSlot { slotIndex: 4 }
            BarSlot { slotIndex: 5 }
            BarSlot { slotIndex: 6 }
            BarSlot { slotIndex: 7 }
            BarSlot { slotIndex: 8 }
            BarSlot { slotIndex: 9 }
        }
        // Over the slots the first simulations leave empty.
        Sprite {
            id: leggenda
            objectName: "Leggenda"
            x: grafico.x + grafico.width / 2 + 4; y: grafico.y + Look.scoreHeight
            width: grafico.width / 2 - 8; height: 3 * 20 + 16
            radius: 10
            color: Look.card
            borderColor: Look.rowBorder
            borderWidth: 1
            Q.Column {
                x: 10; y: 8
                LegendKey { width: leggenda.width - 20; dot: Look.barRight; caption: "risposte esatte" }
                LegendKey { width: leggenda.width - 20; dot: Look.barWrong; caption: "risposte errate" }
                LegendKey { width: leggenda.width - 20; dot: Look.barTrack; caption: "non risposte" }
            }
        }
    }

    // The averages over the simulations shown.
    Q.Row {
        id: medie
        y: simulazioni.y + simulazioni.height + Look.gap
        spacing: Look.smallGap
        Tile {
            width: (finestra.bodyWidth - 2 * medie.spacing) / 3; height: Look.tileHeight
            caption: "Media punti"; valueName: "TestoMediaPunti"; helpAction: "Help_MediaPunti"
        }
        Tile {
            width: (finestra.bodyWidth - 2 * medie.spacing) / 3; height: Look.tileHeight
            caption: "Media esatti"; valueName: "TestoMediaEsatti"; helpAction: "Help_MediaEsatte"
        }
        Tile {
            width: (finestra.bodyWidth - 2 * medie.spacing) / 3; height: Look.tileHeight
            caption: "Media durata"; valueName: "TestoMediaTempo"; value: "0:00"
            helpAction: "Help_MediaTempo"
        }
    }

    // To the figures of each subject, and the reset of the battery's answers.
    Button {
        action: "StatDettaglio"
        y: medie.y + Look.tileHeight + Look.gap
        width: (finestra.bodyWidth - Look.smallGap) * 0.6; height: Look.statButtonHeight
        radius: height / 2
        color: Look.primary
        text: "Per argomento"
        fontSize: Look.fontBody
    }
    Button {
        action: "resetStat"
        x: (finestra.bodyWidth - Look.smallGap) * 0.6 + Look.smallGap
        y: medie.y + Look.tileHeight + Look.gap
        width: (finestra.bodyWidth - Look.smallGap) * 0.4; height: Look.statButtonHeight
        radius: height / 2
        color: Look.card
        borderColor: Look.danger
        borderWidth: 1.5
        text: "Azzera"
        textColor: Look.danger
        fontSize: Look.fontBody
    }
}
