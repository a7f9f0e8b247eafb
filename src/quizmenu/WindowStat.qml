import QtQuick as Q
import Boravia.Ui

// The statistics window of the battery. Until its figures and charts arrive it shows what
// each part will hold, with the help of each.
Card {
    id: finestra
    objectName: "WindowStat"
    titolo: "Statistiche"
    closeAction: "BackStat"
    height: 430

    component HelpRow: Sprite {
        id: riga
        required property Look look
        property alias caption: didascalia.text
        property alias helpAction: aiuto.action
        property real rowWidth: 300
        width: rowWidth; height: look.rowHeight
        radius: look.radius - 4
        color: look.rowFill
        borderColor: look.rowBorder
        borderWidth: 1
        Label {
            id: didascalia
            x: 16; width: riga.width - 16 - 56; height: riga.height
            fontSize: riga.look.fontBody
            bold: true
            wrap: false
            color: riga.look.ink
        }
        Button {
            id: aiuto
            x: riga.width - 44; y: (riga.height - height) / 2
            width: riga.look.helpSize; height: riga.look.helpSize
            shape: Sprite.Ellipse
            color: riga.look.helpFill
            text: "?"
            textColor: riga.look.primary
            fontSize: riga.look.fontBody
        }
    }

    Label {
        width: finestra.bodyWidth; height: 30
        fontSize: finestra.look.fontSmall
        color: finestra.look.inkSoft
        text: "I tuoi risultati sulla batteria selezionata"
    }
    Q.Column {
        y: 36
        spacing: finestra.look.smallGap
        HelpRow {
            look: finestra.look; rowWidth: finestra.bodyWidth
            caption: "Simulazioni eseguite"; helpAction: "Help_Simulaz"
        }
        HelpRow {
            look: finestra.look; rowWidth: finestra.bodyWidth
            caption: "Ultime 10 simulazioni"; helpAction: "Help_Stat"
        }
        HelpRow {
            look: finestra.look; rowWidth: finestra.bodyWidth
            caption: "Media punti"; helpAction: "Help_MediaPunti"
        }
        HelpRow {
            look: finestra.look; rowWidth: finestra.bodyWidth
            caption: "Media quiz esatti"; helpAction: "Help_MediaEsatte"
        }
        HelpRow {
            look: finestra.look; rowWidth: finestra.bodyWidth
            caption: "Media durata quiz"; helpAction: "Help_MediaTempo"
        }
    }
}
