import Boravia.Ui
import Boravia.Presentation

// The bodies that hold competitions. It also carries the row template of the three lists of
// the chain (bodies, competitions, years): child 0 the label, "Button" the row's tap.
WindowFrame {
    objectName: "MessageBat_Ente"
    titolo: "Scegli l'ente"
    closeAction: "BackMessageBat_Ente"
    height: 560

    BankList {
        hint: "Quale ente bandisce il concorso che ti interessa?"
        gridName: "GridEnte"
        nameScroll: "ScrollEnte"
    }

    Template {
        objectName: "PrefabRiga"
        Sprite {
            id: row
            width: parent ? parent.width : 0; height: 56
            radius: 16
            color: Theme.surfaceSunken
            borderColor: Theme.border
            borderWidth: 1
            Label {
                x: Theme.spaceL; y: 0; width: row.width - 63; height: 56
                fontSize: Theme.fontLabel
                bold: true
                color: Theme.ink
            }
            Button {
                objectName: "Button"
                width: row.width; height: 56
                radius: 16
                color: Theme.transparent
            }
            Label {
                x: row.width - 39; y: 0; width: 24; height: 56
                alignment: Label.Center
                fontSize: Theme.fontDisplay
                color: Theme.accent
                text: "›"
            }
        }
    }
}
