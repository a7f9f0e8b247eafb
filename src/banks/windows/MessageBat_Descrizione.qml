import Boravia.Ui
import Boravia.Presentation

// The preparation guide, with its scroll bar.
WindowFrame {
    id: finestra
    objectName: "MessageBat_Descrizione"
    titolo: "Consigli utili"
    azioneChiudi: "BackMessageBat_Descrizione"
    height: 600

    ScrollView {
        objectName: "ScrollDescrizione"
        width: 315; height: 510
        scrollBar: barra
        Label {
            objectName: "TestoDescrizione"
            width: 305
            verticalAlignment: Label.Top
            fontSize: Theme.fontBody
            color: Theme.ink
        }
    }
    ScrollBar {
        id: barra
        objectName: "VerticalScrollDes"
        x: 319; width: 6; height: 510
    }
}
