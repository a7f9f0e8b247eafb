import Boravia.Ui
import Boravia.Presentation

// The competitions of the chosen body.
WindowFrame {
    objectName: "MessageBat_Concorso"
    titolo: "Scegli il concorso"
    closeAction: "BackMessageBat_Concorso"
    height: 560

    BankList {
        hint: "I concorsi di questo ente di cui puoi scaricare le domande."
        gridName: "GridConcorso"
        nameScroll: "ScrollConcorso"
    }
}
