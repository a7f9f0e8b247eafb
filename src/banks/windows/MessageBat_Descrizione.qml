import Boravia.Ui
import Boravia.Presentation

// The preparation guide, with its scroll bar.
WindowFrame {
    id: frame
    objectName: "MessageBat_Descrizione"
    titolo: "Consigli utili"
    closeAction: "BackMessageBat_Descrizione"
    height: 600

    ScrollView {
        id: scroll
        objectName: "ScrollDescrizione"
        width: parent.width - 10; height: parent.height
        scrollBar: bar
        Label {
            objectName: "TestoDescrizione"
            width: scroll.width - 10
            verticalAlignment: Label.Top
            fontSize: Theme.fontBody
            color: Theme.ink
        }
    }
    ScrollBar {
        id: bar
        objectName: "VerticalScrollDes"
        x: parent.width - 6; width: 6; height: parent.height
    }
}
