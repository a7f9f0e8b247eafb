import Boravia.Ui
import Boravia.Presentation

// A list of the new-battery dialogs: a hint above a scrolling grid of rows made from the
// shared row template "PrefabRiga".
Node {
    id: bankList
    property alias hint: hintLabel.text
    property alias gridName: grid.objectName
    property alias nameScroll: scroll.objectName
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Label {
        id: hintLabel
        width: bankList.width; height: 44
        fontSize: Theme.fontBodyLarge
        color: Theme.inkSoft
    }
    ScrollView {
        id: scroll
        y: 50; width: bankList.width; height: bankList.height - 50
        Grid {
            id: grid
            width: bankList.width
            cellHeight: 64
        }
    }
}
