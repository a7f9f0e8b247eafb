import Boravia.Ui
import Boravia.Presentation

// The preparation guide, with its scroll bar.
WindowFrame {
    id: frame
    objectName: "MessageBat_Descrizione"
    titolo: "Consigli utili"
    azioneChiudi: "BackMessageBat_Descrizione"
    height: 600

    ScrollView {
        id: scorrimento
        objectName: "ScrollDescrizione"
        width: parent.width - 10; height: parent.height
        scrollBar: barra
        Label {
            objectName: "TestoDescrizione"
            width: scorrimento.width - 10
            verticalAlignment: Label.Top
            fontSize: Theme.fontBody
            color: Theme.ink
        }
    }
    ScrollBar {
        id: barra
        objectName: "VerticalScrollDes"
        x: parent.width - 6; width: 6; height: parent.height
    }
}
