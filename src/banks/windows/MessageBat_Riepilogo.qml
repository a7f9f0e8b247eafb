import QtQuick
import Boravia.Ui

// The summary of the battery to download, the download with its progress, and the way on.
Finestra {
    id: finestra
    objectName: "MessageBat_Riepilogo"
    titolo: "Riepilogo"
    azioneChiudi: "BackMessageBat_Riepilogo"
    height: 520

    Sprite {
        width: 325; height: 190
        radius: 18
        color: "#f2f5fa"
        borderColor: "#dde3ee"
        borderWidth: 1
        Label {
            objectName: "Testo_Riepilogo"
            x: 16; y: 12; width: 293; height: 166
            alignment: Label.Center
            fontSize: 18
            bold: true
            color: "#1b2a4a"
        }
    }

    // What the request is doing, while it runs.
    Node {
        objectName: "Download"
        y: 206; width: 325; height: 44
        Sprite {
            x: 0; y: 0; width: 44; height: 44
            shape: Sprite.Ellipse
            color: "#1d2cb2"
            Texture {
                x: 10; y: 10; width: 24; height: 24
                source: "Img/Icone/download"
                keepAspect: true
            }
        }
        Label {
            x: 56; y: 0; width: 269; height: 44
            fontSize: 16
            color: "#1d2cb2"
            text: "Download delle domande in corso…"
        }
    }

    ProgressBar {
        objectName: "DownloadProgressBar"
        y: 216; width: 325; height: 22
        color: "#17a566"
        trackColor: "#e3e7ee"
        Node { }
        Label {
            x: 0; y: 28; width: 325; height: 24
            alignment: Label.Center
            fontSize: 15
            color: "#4a5670"
        }
    }

    Button {
        objectName: "ScaricaBatteria"
        action: "ScaricaConcorso"
        y: 280; width: 325; height: 58
        radius: 29
        shadow: true
        color: "#17a566"
        text: "Scarica la batteria"
        textColor: "white"
        fontSize: 19
    }
    Button {
        objectName: "PulsanteAvanti"
        action: "PremiPulsanteAvanti"
        y: 280; width: 325; height: 58
        radius: 29
        shadow: true
        color: "#1d2cb2"
        text: "Fatto! Inizia a esercitarti"
        textColor: "white"
        fontSize: 19
    }
    Button {
        objectName: "PulsanteConsigli"
        action: "ApreMessageBat_Descrizione"
        y: 352; width: 325; height: 50
        radius: 25
        color: "#eef1f6"
        borderColor: "#c9d2e3"
        borderWidth: 1
        text: "Consigli per prepararti"
        textColor: "#1d2cb2"
        fontSize: 16
    }
}
