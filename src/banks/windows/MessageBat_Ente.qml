import QtQuick
import Boravia.Ui

// The bodies that hold competitions. It also carries the row template of the three lists of
// the chain (bodies, competitions, years): child 0 the label, "Button" the row's tap.
Finestra {
    objectName: "MessageBat_Ente"
    titolo: "Scegli l'ente"
    azioneChiudi: "BackMessageBat_Ente"
    height: 560

    ElencoBanche {
        suggerimento: "Quale ente bandisce il concorso che ti interessa?"
        grigliaNome: "GridEnte"
        scorrimentoNome: "ScrollEnte"
    }

    Template {
        objectName: "PrefabRiga"
        Sprite {
            width: 325; height: 56
            radius: 16
            color: "#f2f5fa"
            borderColor: "#dde3ee"
            borderWidth: 1
            Label {
                x: 18; y: 0; width: 262; height: 56
                fontSize: 17
                bold: true
                color: "#1b2a4a"
            }
            Button {
                objectName: "Button"
                width: 325; height: 56
                radius: 16
                color: "#00000000"
            }
            Label {
                x: 286; y: 0; width: 24; height: 56
                alignment: Label.Center
                fontSize: 26
                color: "#1d2cb2"
                text: "›"
            }
        }
    }
}
