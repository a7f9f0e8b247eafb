import Boravia.Ui
import Boravia.Presentation

// The contact window: a message to the maker, with an address for the answer. TxtMessaggio holds
// the typed message and MessaggioEmail the typed address.
WindowFrame {
    objectName: "MessageMessaggio"
    titolo: "Scrivici"
    closeAction: "MessaggioEsci"
    // The frame's title and margins around the body.
    height: send.y + send.height + 90

    Label {
        id: heading
        objectName: "Intestazione"
        width: parent.width; height: contentHeight
        fontSize: Theme.fontBodyLarge
        color: Theme.inkSoft
        text: "Segnalaci un problema o proponi un miglioramento: ti risponderemo al più presto."
    }
    Input {
        id: message
        objectName: "TxtMessaggio"
        y: heading.height + Theme.spaceM; width: parent.width; height: 110
        color: Theme.surfaceSunken
        fontSize: Theme.fontLabel
        placeholder: "Il tuo messaggio"
    }
    Input {
        id: email
        objectName: "MessaggioEmail"
        y: message.y + message.height + Theme.spaceM; width: parent.width; height: 46
        color: Theme.surfaceSunken
        fontSize: Theme.fontLabel
        placeholder: "La tua e-mail (facoltativa)"
    }
    Button {
        id: send
        objectName: "InviaMessaggioEmail"
        action: "InviaMessaggioEmail"
        y: email.y + email.height + Theme.spaceL; width: parent.width; height: Theme.buttonHeight
        radius: Theme.buttonHeight / 2
        color: Theme.accent
        text: "Invia"
        fontSize: Theme.fontButton
    }
}
