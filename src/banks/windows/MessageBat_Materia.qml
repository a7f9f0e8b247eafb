import Boravia.Ui
import Boravia.Presentation

// The subjects of a personal battery: every subject of the catalogue in a list of seven
// recycled rows, the search, the filter of the selected subjects and the confirmation.
WindowFrame {
    id: frame
    objectName: "MessageBat_Materia"
    titolo: "Materie"
    closeAction: "BackMessageBat_Materia"
    height: 560

    readonly property real row: 56 // the height of a row of the list

    // A row of the list, as the controller fills it: child 0 is named with the subject's id,
    // child 1 shows its name, child 2 is its toggle, child 3 is named with the row's entry.
    component SubjectRow: Node {
        id: subjectRow
        width: parent ? parent.width : 0; height: 56
        // As large as the row, so that a tap on the row by its subject's id lands on the toggle.
        Node {
            width: subjectRow.width; height: subjectRow.height
        }
        Label {
            x: 58; y: 0; width: subjectRow.width - 70; height: subjectRow.height
            fontSize: Theme.fontLabel
            color: Theme.ink
        }
        Toggle {
            x: 10; y: 4; width: subjectRow.width - 20; height: subjectRow.height - 8
            color: Theme.success
        }
        Node { }
        Sprite {
            objectName: "Sfondo"
            z: -1
            x: 0; y: 3; width: subjectRow.width; height: subjectRow.height - 6
            radius: 14
            borderColor: Theme.border
            borderWidth: 1
        }
    }

    Label {
        objectName: "SottoTitolo"
        width: parent.width - 56; height: 46
        fontSize: Theme.fontLabel
        color: Theme.inkSoft
        text: "Scegli fino a 15 materie."
    }
    // The search: the button gives way to the field while a search is typed.
    Input {
        objectName: "TxtFinder"
        action: "ElaboraRicercaMateria"
        width: parent.width; height: 46
        color: Theme.surfaceSunken
        fontSize: Theme.fontLabel
        placeholder: "Cerca una materia"
        active: false
    }
    Button {
        objectName: "ButtonFinder"
        action: "RicercaMateria"
        x: parent.width - 46; width: 46; height: 46
        shape: Sprite.Ellipse
        color: Theme.accent
        Texture {
            x: 11; y: 11; width: 24; height: 24
            source: "Img/Icone/cerca"
            keepAspect: true
        }
    }
    Toggle {
        objectName: "ChkSoloSel"
        action: "SoloSelezionato"
        y: 54; width: parent.width; height: 40
        style: Toggle.Switch
        color: Theme.success
        textColor: Theme.inkSoft
        fontSize: Theme.fontBody
        text: "Solo le materie selezionate"
    }
    ScrollView {
        objectName: "ScrollMateria"
        y: 102; width: parent.width; height: 5 * frame.row
        WrapList {
            objectName: "GridMateria"
            width: parent ? parent.width : 0
            itemSize: frame.row
            SubjectRow { }
            SubjectRow { }
            SubjectRow { }
            SubjectRow { }
            SubjectRow { }
            SubjectRow { }
            SubjectRow { }
        }
    }
    // In place of an empty list: what the search or the filter left out.
    Label {
        objectName: "NessunaMateria"
        y: 118; width: parent.width; height: 40
        fontSize: Theme.fontLabel
        color: Theme.inkSoft
        alignment: Label.Center
        active: false
    }
    Button {
        objectName: "ConfermaMaterie"
        action: "SelezionaMateria"
        y: 400; width: parent.width; height: 56
        radius: 28
        shadow: true
        color: Theme.accent
        text: "Continua"
        textColor: Theme.onDark
        fontSize: Theme.fontButton
    }
}
