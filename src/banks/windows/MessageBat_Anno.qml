import QtQuick
import Boravia.Ui

// The years of the chosen competition that are not on the device yet.
Finestra {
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
