import Boravia.Ui
import Boravia.Presentation

// The years of the chosen competition that are not on the device yet.
WindowFrame {
    objectName: "MessageBat_Anno"
    titolo: "Scegli l'anno"
    closeAction: "BackMessageBat_Anno"
    height: 480

    BankList {
        hint: "Gli anni del concorso non ancora scaricati."
        gridName: "GridAnno"
        nameScroll: "ScrollAnno"
    }
}
