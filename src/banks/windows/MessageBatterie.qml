import Boravia.Ui
import Boravia.Presentation

// The batteries on the device, ordered by description, the current one marked in green; the
// button below starts a new one.
WindowFrame {
    id: frame
    objectName: "MessageBatterie"
    titolo: "Le tue batterie"
    closeAction: "BatterieEsci"
    height: 610

    Label {
        width: parent.width; height: 40
        fontSize: Theme.fontBody
        color: Theme.inkSoft
        text: "Tocca il pulsante blu per esercitarti con una batteria."
    }
    ScrollView {
        objectName: "ScrollBatteria"
        y: 44; width: parent.width; height: 350
        Grid {
            objectName: "GridBatteria"
            width: parent.width
            cellHeight: 84
        }
    }
    Label {
        objectName: "NessunaBatteriaScaricata"
        y: 150; width: parent.width; height: 80
        alignment: Label.Center
        fontSize: Theme.fontBodyLarge
        color: Theme.inkMuted
        text: "Non hai ancora scaricato nessuna batteria.\nPremi + per aggiungerne una."
        active: false
    }
    Button {
        objectName: "NuovaBatteria"
        action: "ApreMessageBat_Selez"
        y: 410; width: parent.width; height: 56
        radius: 28
        shadow: true
        color: Theme.success
        text: "+  Nuova batteria"
        textColor: Theme.onDark
        fontSize: Theme.fontButton
    }
    // Help on choosing and on preparing: the guide, over this window.
    Button {
        objectName: "ApreMessageBat_Descrizione2"
        action: "ApreMessageBat_Descrizione2"
        y: 474; width: parent.width; height: 36
        color: Theme.transparent
        text: "Consigli per prepararti"
        textColor: Theme.accent
        fontSize: Theme.fontBodyLarge
    }

    // A battery row: child 0 the description, "Button" makes it current, "ButtonRemove"
    // deletes it, child 3 the mark of the current battery.
    Template {
        objectName: "PrefabBatteria"
        Sprite {
            id: row
            width: parent ? parent.width : 0; height: 76
            radius: 16
            color: Theme.surfaceSunken
            borderColor: Theme.border
            borderWidth: 1
            Label {
                // Full competition titles: up to four short lines at a smaller size.
                x: 64; y: 0; width: row.width - 141; height: 76
                fontSize: Theme.fontCompact
                bold: true
                color: Theme.ink
            }
            Button {
                objectName: "Button"
                x: 8; y: 15; width: 46; height: 46
                shape: Sprite.Ellipse
                color: Theme.accent
                Texture {
                    x: 11; y: 11; width: 24; height: 24
                    source: "Img/Icone/quiz"
                    keepAspect: true
                }
            }
            Button {
                objectName: "ButtonRemove"
                x: row.width - 50; y: 17; width: 42; height: 42
                shape: Sprite.Ellipse
                color: Theme.danger
                Texture {
                    x: 10; y: 10; width: 22; height: 22
                    source: "Img/Icone/cestino"
                    keepAspect: true
                }
            }
            Sprite {
                x: row.width - 77; y: 25; width: 26; height: 26
                spriteName: "spunta"
                color: Theme.onDark
            }
        }
    }
}
