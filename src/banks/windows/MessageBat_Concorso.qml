import Boravia.Ui
import Boravia.Presentation

// The competitions of the chosen body.
WindowFrame {
    objectName: "MessageBat_Concorso"
    titolo: "Scegli il concorso"
    azioneChiudi: "BackMessageBat_Concorso"
    height: 560

    ElencoBanche {
        suggerimento: "I concorsi di questo ente di cui puoi scaricare le domande."
        grigliaNome: "GridConcorso"
        scorrimentoNome: "ScrollConcorso"
    }
}
