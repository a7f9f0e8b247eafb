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
            property alias caption: didascalia.text
        property alias helpAction: aiuto.action
        property real rowWidth: 300
        width: rowWidth; height: Look.rowHeight
        radius: Look.radius - 4
        color: Look.rowFill
        borderColor: Look.rowBorder
        borderWidth: 1
        Label {
            id: didascalia
            x: 16; width: riga.width - 16 - 56; height: riga.height
            fontSize: Look.fontBody
            bold: true
            wrap: false
            color: Look.ink
        }
        Button {
            id: aiuto
            x: riga.width - 44; y: (riga.height - height) / 2
            width: Look.helpSize; height: Look.helpSize
            shape: Sprite.Ellipse
            color: Look.helpFill
            text: "?"
            textColor: Look.primary
            fontSize: Look.fontBody
        }
    }

    Label {
        width: finestra.bodyWidth; height: 30
        fontSize: Look.fontSmall
        color: Look.inkSoft
        text: "I tuoi risultati sulla batteria selezionata"
    }
    Q.Column {
        y: 36
        spacing: Look.smallGap
        HelpRow { rowWidth: finestra.bodyWidth
            caption: "Simulazioni eseguite"; helpAction: "Help_Simulaz"
        }
        HelpRow { rowWidth: finestra.bodyWidth
            caption: "Ultime 10 simulazioni"; helpAction: "Help_Stat"
        }
        HelpRow { rowWidth: finestra.bodyWidth
            caption: "Media punti"; helpAction: "Help_MediaPunti"
        }
        HelpRow { rowWidth: finestra.bodyWidth
            caption: "Media quiz esatti"; helpAction: "Help_MediaEsatte"
        }
        HelpRow { rowWidth: finestra.bodyWidth
            caption: "Media durata quiz"; helpAction: "Help_MediaTempo"
        }
    }
}
