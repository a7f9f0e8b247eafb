import Boravia.Ui
import Boravia.Presentation

// The years of the chosen competition that are not on the device yet.
WindowFrame {
    objectName: "MessageBat_Anno"
    titolo: "Scegli l'anno"
    azioneChiudi: "BackMessageBat_Anno"
    height: 480

    ElencoBanche {
        suggerimento: "Gli anni del concorso non ancora scaricati."
        grigliaNome: "GridAnno"
        scorrimentoNome: "ScrollAnno"
    }
}
