import QtQuick as Q
import Boravia.Ui
import Boravia.Presentation

// The topic window: every subject of the battery with its icon. A tap on a subject practises
// it; ticked subjects are practised together from the group bar. In statistics mode the rows
// carry each subject's figures.
Card {
    id: finestra
    objectName: "WindowPerArgomento"
    titleName: "TestoTitoloPerArg"
    titolo: "quiz per argomento"
    titleSize: Look.fontLarge // room for "Statistiche per argomento" too
    closeAction: "BackPerArgomento"
    height: parent ? parent.height - 2 * Look.margin : 640

    // With the selection parts hidden (the statistics of each subject) the list takes their
    // room, and the hint about ticking goes with them.
    Label {
        width: finestra.bodyWidth; height: 40
        fontSize: Look.fontSmall
        color: Look.inkSoft
        text: "Tocca un argomento per esercitarti, oppure spuntane più di uno e avviali insieme."
        active: tutti.active
    }
    Node {
        id: tutti
        objectName: "OggettoTutti"
        y: 44; width: finestra.bodyWidth; height: 42
        Button {
            objectName: "ButtonTutti"
            action: "EsamePerArgomento"
            width: parent.width; height: 42
            radius: 21
            color: Look.primary
            text: "Tutti gli argomenti"
            fontSize: Look.fontBody
        }
    }
    ScrollView {
        objectName: "ScrollMateria"
        y: tutti.active ? 94 : 0
        width: finestra.bodyWidth
        height: finestra.height - 86 - y - (gruppo.active ? 62 : 0)
        Grid {
            objectName: "GridMateria"
            width: finestra.bodyWidth
            spacing: Look.smallGap
        }
    }
    // The group bar: how many subjects are ticked, and the button that practises them.
    Sprite {
        id: gruppo
        y: finestra.height - 86 - 54; width: finestra.bodyWidth; height: 54
        radius: 27
        color: Look.rowFill
        borderColor: Look.rowBorder
        borderWidth: 1
        Label {
            objectName: "ContaGruppo"
            x: 8; width: 36; height: 54
            alignment: Label.Right
            fontSize: Look.fontLarge + 2
            bold: true
            wrap: false
            color: Look.group
            text: "0"
        }
        Label {
            objectName: "Selezionato"
            x: 50; width: parent.width - 50 - 164; height: 54
            fontSize: Look.fontBody
            wrap: false
            color: Look.inkSoft
            text: "Selezionato"
        }
        Button {
            objectName: "ButtonGruppo"
            action: "EsamePerArgomento"
            x: parent.width - 160; y: 5; width: 154; height: 44
            radius: 22
            color: Look.group
            text: "Avvia gruppo"
            fontSize: Look.fontBody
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
            height: statistiche.active ? Look.subjectRowStatHeight : Look.subjectRowHeight
            Label {
                x: 58; y: 0; width: riga.width - 58 - 64; height: Look.subjectRowHeight
                fontSize: Look.fontBody
                bold: true
                color: Look.ink
                Texture {
                    x: -48; y: (Look.subjectRowHeight - height) / 2
                    width: Look.iconSize + 4; height: Look.iconSize + 4
                    keepAspect: true
                }
            }
            Label {
                x: riga.width - 10 - 48; y: 80; width: 48; height: 20
                alignment: Label.Right
                fontSize: Look.fontSmall
                bold: true
                wrap: false
                color: Look.primary
                text: "0%"
                active: false
            }
            Node {
                id: statistiche
                x: 58; y: 60; width: riga.width - 58 - 10; height: 40
                active: false
                // Right, then wrong, of all the subject's questions. No clip of its own: inside
                // the scroll view's clip, a third one (the bars' fills) would draw past both.
                PieIstoGraphOriz {
                    width: parent.width - 52; height: Look.subjectBarHeight
                    impilato: true
                    values: [0, 0]
                    numVisibile: [false, false]
                    wedgeColors: [Look.barRight, Look.barWrong]
                    wedgeprefab: Template {
                        objectName: "Barra"
                        Sprite {
                            width: parent ? parent.width : 0; height: parent ? parent.height : 0
                            fillMethod: Sprite.Horizontal
                            Label {
                                width: parent.width; height: parent.height
                                fontSize: Look.subjectBarHeight - 2
                                wrap: false
                            }
                        }
                    }
                }
                // What the numbers below the bar are.
                Node {
                    y: 20; width: 130; height: 20
                    Label { width: 14; height: 20; fontSize: Look.fontSmall; wrap: false; color: Look.barRight; text: "✓" }
                    Label { x: 52; width: 14; height: 20; fontSize: Look.fontSmall; wrap: false; color: Look.barWrong; text: "✗" }
                    Label { x: 104; width: 20; height: 20; fontSize: Look.fontTiny; wrap: false; color: Look.inkFaint; text: "su" }
                }
                Label {
                    x: 14; y: 20; width: 36; height: 20
                    fontSize: Look.fontSmall
                    bold: true
                    wrap: false
                    color: Look.barRight
                    text: "0"
                }
                Label {
                    x: 66; y: 20; width: 36; height: 20
                    fontSize: Look.fontSmall
                    bold: true
                    wrap: false
                    color: Look.barWrong
                    text: "0"
                }
                Label {
                    x: 126; y: 20; width: 50; height: 20
                    fontSize: Look.fontSmall
                    wrap: false
                    color: Look.inkSoft
                    text: "0"
                }
                Label {
                    x: parent.width - 46; y: -5; width: 46; height: 20
                    alignment: Label.Right
                    fontSize: Look.fontSmall
                    bold: true
                    wrap: false
                    color: Look.ink
                    text: "0%"
                }
                // The bar's track, under it (no part of the group's own).
                Q.Rectangle {
                    z: -1
                    width: parent.width - 52; height: Look.subjectBarHeight
                    color: Look.barTrack
                }
            }
            Toggle {
                objectName: "CheckBox"
                x: riga.width - 50; y: (Look.subjectRowHeight - 36) / 2
                width: 36; height: 36
                color: Look.group
            }
            Button {
                objectName: "Button"
                width: riga.width - 64; height: riga.height
                color: Look.clear
            }
            Sprite {
                x: riga.width - 62; y: 10; width: 1; height: Look.subjectRowHeight - 20
                color: Look.divider
            }
            Sprite {
                objectName: "Sfondo"
                z: -1
                anchors.fill: parent
                radius: 14
                color: Look.rowIdle
                borderColor: Look.rowBorder
                borderWidth: 1
            }
            Label {
                x: riga.width - 10 - 48 - 44; y: 80; width: 40; height: 20
                alignment: Label.Right
                fontSize: Look.fontTiny
                wrap: false
                color: Look.inkFaint
                text: "esami"
                active: statistiche.active
            }
        }
    }
}
