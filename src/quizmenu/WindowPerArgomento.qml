import QtQuick as Q
import Boravia.Ui

// The topic window: every subject of the battery with its icon. A tap on a subject practises
// it; ticked subjects are practised together from the group bar. In statistics mode the rows
// carry each subject's figures.
Card {
    id: finestra
    objectName: "WindowPerArgomento"
    titleName: "TestoTitoloPerArg"
    titolo: "quiz per argomento"
    closeAction: "BackPerArgomento"
    height: parent ? parent.height - 2 * look.margin : 640

    Label {
        width: finestra.bodyWidth; height: 40
        fontSize: finestra.look.fontSmall
        color: finestra.look.inkSoft
        text: "Tocca un argomento per esercitarti, oppure spuntane più di uno e avviali insieme."
    }
    Node {
        objectName: "OggettoTutti"
        y: 44; width: finestra.bodyWidth; height: 42
        Button {
            objectName: "ButtonTutti"
            action: "EsamePerArgomento"
            width: parent.width; height: 42
            radius: 21
            color: finestra.look.primary
            text: "Tutti gli argomenti"
            fontSize: finestra.look.fontBody
        }
    }
    ScrollView {
        objectName: "ScrollMateria"
        y: 94; width: finestra.bodyWidth; height: finestra.height - 86 - 94 - 62
        Grid {
            objectName: "GridMateria"
            width: finestra.bodyWidth
            spacing: finestra.look.smallGap
        }
    }
    // The group bar: how many subjects are ticked, and the button that practises them.
    Sprite {
        y: finestra.height - 86 - 54; width: finestra.bodyWidth; height: 54
        radius: 27
        color: finestra.look.rowFill
        borderColor: finestra.look.rowBorder
        borderWidth: 1
        Label {
            objectName: "ContaGruppo"
            x: 8; width: 36; height: 54
            alignment: Label.Right
            fontSize: finestra.look.fontLarge + 2
            bold: true
            wrap: false
            color: finestra.look.group
            text: "0"
        }
        Label {
            objectName: "Selezionato"
            x: 50; width: parent.width - 50 - 164; height: 54
            fontSize: finestra.look.fontBody
            wrap: false
            color: finestra.look.inkSoft
            text: "Selezionato"
        }
        Button {
            objectName: "ButtonGruppo"
            action: "EsamePerArgomento"
            x: parent.width - 160; y: 5; width: 154; height: 44
            radius: 22
            color: finestra.look.group
            text: "Avvia gruppo"
            fontSize: finestra.look.fontBody
        }
    }

    // A subject row, named by the controller with its subject id. Its children, in order:
    // 0 the name (its child 0 the icon), 1 the success rate in exam simulations, 2 the
    // statistics group (0 the bar, 2 right, 3 wrong, 4 total, 5 percentage right), 3 the check
    // box and 5 the divider beside it (the selection parts), 4 the tap area; "Sfondo" lies
    // behind them all.
    Template {
        objectName: "PrefabMateria"
        Node {
            id: riga
            width: parent ? parent.width : 320
            height: statistiche.active ? finestra.look.subjectRowStatHeight : finestra.look.subjectRowHeight
            Label {
                x: 58; y: 0; width: riga.width - 58 - 64; height: finestra.look.subjectRowHeight
                fontSize: finestra.look.fontBody
                bold: true
                color: finestra.look.ink
                Texture {
                    x: -48; y: (finestra.look.subjectRowHeight - height) / 2
                    width: finestra.look.iconSize + 4; height: finestra.look.iconSize + 4
                    keepAspect: true
                }
            }
            Label {
                x: riga.width - 10 - 44; y: 80; width: 44; height: 20
                alignment: Label.Right
                fontSize: finestra.look.fontSmall
                bold: true
                wrap: false
                color: finestra.look.primary
                text: "0%"
                active: false
            }
            Node {
                id: statistiche
                x: 58; y: 60; width: riga.width - 58 - 10; height: 40
                active: false
                Node {
                    width: parent.width - 52; height: 10
                    Sprite { anchors.fill: parent; radius: 5; color: finestra.look.barTrack }
                    Sprite {
                        anchors.fill: parent; radius: 5
                        color: finestra.look.barWrong
                        fillMethod: Sprite.Horizontal
                        fillAmount: 0
                    }
                    Sprite {
                        anchors.fill: parent; radius: 5
                        color: finestra.look.barRight
                        fillMethod: Sprite.Horizontal
                        fillAmount: 0
                    }
                }
                // What the numbers below the bar are.
                Node {
                    y: 20; width: 130; height: 20
                    Label { width: 14; height: 20; fontSize: finestra.look.fontSmall; wrap: false; color: finestra.look.barRight; text: "✓" }
                    Label { x: 52; width: 14; height: 20; fontSize: finestra.look.fontSmall; wrap: false; color: finestra.look.barWrong; text: "✗" }
                    Label { x: 104; width: 20; height: 20; fontSize: finestra.look.fontTiny; wrap: false; color: finestra.look.inkFaint; text: "su" }
                }
                Label {
                    x: 14; y: 20; width: 36; height: 20
                    fontSize: finestra.look.fontSmall
                    bold: true
                    wrap: false
                    color: finestra.look.barRight
                    text: "0"
                }
                Label {
                    x: 66; y: 20; width: 36; height: 20
                    fontSize: finestra.look.fontSmall
                    bold: true
                    wrap: false
                    color: finestra.look.barWrong
                    text: "0"
                }
                Label {
                    x: 126; y: 20; width: 50; height: 20
                    fontSize: finestra.look.fontSmall
                    wrap: false
                    color: finestra.look.inkSoft
                    text: "0"
                }
                Label {
                    x: parent.width - 46; y: -5; width: 46; height: 20
                    alignment: Label.Right
                    fontSize: finestra.look.fontSmall
                    bold: true
                    wrap: false
                    color: finestra.look.ink
                    text: "0%"
                }
            }
            Toggle {
                objectName: "CheckBox"
                x: riga.width - 50; y: (finestra.look.subjectRowHeight - 36) / 2
                width: 36; height: 36
                color: finestra.look.group
            }
            Button {
                objectName: "Button"
                width: riga.width - 64; height: riga.height
                color: finestra.look.clear
            }
            Sprite {
                x: riga.width - 62; y: 10; width: 1; height: finestra.look.subjectRowHeight - 20
                color: finestra.look.divider
            }
            Sprite {
                objectName: "Sfondo"
                z: -1
                anchors.fill: parent
                radius: 14
                color: finestra.look.rowIdle
                borderColor: finestra.look.rowBorder
                borderWidth: 1
            }
            Label {
                x: riga.width - 10 - 44 - 40; y: 80; width: 38; height: 20
                alignment: Label.Right
                fontSize: finestra.look.fontTiny
                wrap: false
                color: finestra.look.inkFaint
                text: "esami"
                active: statistiche.active
            }
        }
    }
}
