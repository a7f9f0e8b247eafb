import Boravia.Ui
import Boravia.Presentation

// The quiz screen's message box: a text with OK, or OK and Annulla, and the two pictures (the
// score badge of the result question, the stars of the review request). It grows with its text
// up to the screen; a longer text scrolls.
Window {
    id: box
    objectName: "MessageBox"

    readonly property real larghezzaScena: parent ? parent.width : 360
    readonly property real altezzaScena: parent ? parent.height : 720
    readonly property real altezzaBottoni: 46
    readonly property real altezzaImmagine: immagine.active || stelle.active ? 64 : 0
    readonly property real altoTesto: Theme.spaceL + altezzaImmagine
    readonly property real bassoTesto: Theme.spaceL + altezzaBottoni + Theme.spaceL

    width: Math.min(larghezzaScena - 2 * Theme.screenMargin, 340)
    height: Math.min(altezzaScena - 2 * Theme.screenMargin,
                     Math.max(150, altoTesto + testo.contentHeight + bassoTesto))
    x: (larghezzaScena - width) / 2
    y: (altezzaScena - height) / 2

    Cover { }
    Sprite {
        objectName: "Windows"
        anchors.fill: parent
        radius: Theme.radiusCard
        shadow: true
        color: Theme.surface
    }
    Sprite {
        id: immagine
        objectName: "ImmagineMsgBox"
        width: 56; height: 56
        x: (box.width - width) / 2; y: Theme.spaceM
        spriteName: "punti"
        active: false
    }
    // The review request's picture: five stars.
    Node {
        id: stelle
        objectName: "ImmagineMsgBox5s"
        width: 5 * 40; height: 40
        x: (box.width - width) / 2; y: Theme.spaceL
        active: false
        Texture { x: 0; width: 36; height: 36; source: "Img/Icone/preferito"; color: Theme.highlight }
        Texture { x: 40; width: 36; height: 36; source: "Img/Icone/preferito"; color: Theme.highlight }
        Texture { x: 80; width: 36; height: 36; source: "Img/Icone/preferito"; color: Theme.highlight }
        Texture { x: 120; width: 36; height: 36; source: "Img/Icone/preferito"; color: Theme.highlight }
        Texture { x: 160; width: 36; height: 36; source: "Img/Icone/preferito"; color: Theme.highlight }
    }
    // The text, centred in the room between the picture and the buttons.
    ScrollView {
        readonly property real spazio: box.height - box.altoTesto - box.bassoTesto
        x: Theme.windowMargin
        y: box.altoTesto + (spazio - height) / 2
        width: box.width - 2 * Theme.windowMargin
        height: Math.min(testo.contentHeight, spazio)
        scrollEnabled: testo.contentHeight > spazio
        Label {
            id: testo
            objectName: "MessageBoxText"
            width: box.width - 2 * Theme.windowMargin
            height: contentHeight
            alignment: Label.Center
            verticalAlignment: Label.Top
            fontSize: Theme.fontBodyLarge
            color: Theme.inkDark
        }
    }
    // OK stands in the middle, or 62 px (0.17222224 world units) left of it beside Annulla.
    Button {
        objectName: "ButtonOk"
        action: "MessaggioOk"
        width: 110; height: box.altezzaBottoni
        x: (annulla.active ? box.width / 2 - 62 : box.width / 2) - width / 2
        y: box.height - height - Theme.spaceL
        radius: box.altezzaBottoni / 2
        color: Theme.inkDark
        text: "OK"
        textColor: Theme.onDark
        fontSize: Theme.fontEmphasis
    }
    Button {
        id: annulla
        objectName: "ButtonAnnulla"
        action: "MessaggioAnnulla"
        width: 110; height: box.altezzaBottoni
        x: box.width / 2 + 62 - width / 2; y: box.height - height - Theme.spaceL
        radius: box.altezzaBottoni / 2
        color: Theme.inkDark
        text: "Annulla"
        textColor: Theme.onDark
        fontSize: Theme.fontEmphasis
    }
}
