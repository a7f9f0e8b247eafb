import Boravia.Ui
import Boravia.Presentation

// A list of the new-battery dialogs: a hint above a scrolling grid of rows made from the
// shared row template "PrefabRiga".
Node {
    id: elenco
    property alias suggerimento: testo.text
    property alias grigliaNome: griglia.objectName
    property alias scorrimentoNome: scorrimento.objectName
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Label {
        id: testo
        width: elenco.width; height: 44
        fontSize: Theme.fontBodyLarge
        color: Theme.inkSoft
    }
    ScrollView {
        id: scorrimento
        y: 50; width: elenco.width; height: elenco.height - 50
        Grid {
            id: griglia
            width: elenco.width
            cellHeight: 64
        }
    }
}
