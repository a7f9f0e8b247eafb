import Boravia.Ui
import Boravia.Presentation

// The summary of the battery to download, the download with its progress, and the way on.
WindowFrame {
    id: frame
    objectName: "MessageBat_Riepilogo"
    titolo: "Riepilogo"
    closeAction: "BackMessageBat_Riepilogo"
    height: 520

    Sprite {
        width: parent.width; height: 190
        radius: 18
        color: Theme.surfaceSunken
        borderColor: Theme.border
        borderWidth: 1
        // A personal battery lists up to 15 subjects: the text scrolls when it is longer.
        ScrollView {
            id: summaryScroll
            objectName: "ScrollRiepilogo"
            x: 16; y: 12; width: parent.width - 32; height: 166
            scrollBar: summaryBar
            Label {
                objectName: "Testo_Riepilogo"
                width: summaryScroll.width
                height: Math.max(contentHeight, summaryScroll.height)
                alignment: Label.Center
                fontSize: Theme.fontEmphasis
                bold: true
                color: Theme.ink
            }
        }
        ScrollBar {
            id: summaryBar
            x: parent.width - 11; y: 12; width: 5; height: 166
        }
    }

    // What the request is doing, while it runs.
    Node {
        objectName: "Download"
        y: 206; width: parent.width; height: 44
        Sprite {
            x: 0; y: 0; width: 44; height: 44
            shape: Sprite.Ellipse
            color: Theme.accent
            Texture {
                x: 10; y: 10; width: 24; height: 24
                source: "Img/Icone/download"
                keepAspect: true
            }
        }
        Label {
            x: 56; y: 0; width: parent.width - 56; height: 44
            fontSize: Theme.fontBodyLarge
            color: Theme.accent
            text: "Download delle domande in corso…"
        }
    }

    ProgressBar {
        objectName: "DownloadProgressBar"
        y: 216; width: parent.width; height: 22
        color: Theme.success
        trackColor: Theme.hairline
        // The bar's label is its child 1, as the download pass reads it: child 0 stands for the
        // bar's own fill, which the progress bar draws itself.
        Node { }
        Label {
            x: 0; y: 28; width: parent.width; height: 24
            alignment: Label.Center
            fontSize: Theme.fontBody
            color: Theme.inkSoft
        }
    }

    Button {
        objectName: "ScaricaBatteria"
        action: "ScaricaConcorso"
        y: 280; width: parent.width; height: 58
        radius: 29
        shadow: true
        color: Theme.success
        text: "Scarica la batteria"
        textColor: Theme.onDark
        fontSize: Theme.fontButton
    }
    Button {
        objectName: "PulsanteAvanti"
        action: "PremiPulsanteAvanti"
        y: 280; width: parent.width; height: 58
        radius: 29
        shadow: true
        color: Theme.accent
        text: "Fatto! Inizia a esercitarti"
        textColor: Theme.onDark
        fontSize: Theme.fontButton
    }
    Button {
        objectName: "PulsanteConsigli"
        action: "ApreMessageBat_Descrizione"
        y: 352; width: parent.width; height: 50
        radius: 25
        color: Theme.control
        borderColor: Theme.borderStrong
        borderWidth: 1
        text: "Consigli per prepararti"
        textColor: Theme.accent
        fontSize: Theme.fontBodyLarge
    }
}
