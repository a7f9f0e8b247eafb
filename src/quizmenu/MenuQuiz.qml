import QtQuick as Q
import Boravia.Ui
import Boravia.Presentation

// The quiz menu: the current battery, the ways to practise it (all questions, by subject, an
// exam simulation, reading mode), the statistics and two settings; over it the pre-quiz, topic
// and statistics windows, the message box and the hourglass.
Node {
    id: scena
    objectName: "MenuQuiz"

    Look { id: looks }
    AdattaCameraSuDispositivo { }

    // A big tile of the main panel: an icon over its caption.
    component Tile: Button {
        id: tile
        required property Look look
        property alias caption: didascalia.text
        property alias icon: icona.source
        height: 104
        radius: look.radius
        color: look.tile
        borderColor: look.tileBorder
        borderWidth: 1
        shadow: true
        Texture {
            id: icona
            width: 40; height: 40
            x: (tile.width - width) / 2; y: 16
            keepAspect: true
        }
        Label {
            id: didascalia
            x: 8; y: 60; width: tile.width - 16; height: 36
            alignment: Label.Center
            fontSize: tile.look.fontBody
            bold: true
            wrap: true
            color: tile.look.onDark
        }
    }

    // A pill button of the main panel.
    component Pill: Button {
        required property Look look
        height: look.buttonHeight - 6
        radius: height / 2
        borderColor: look.tileBorder
        borderWidth: 1
        fontSize: look.fontBody
    }

    Texture {
        objectName: "sfondo1"
        anchors.fill: parent
        source: "Img/Sfondi/Leather"
    }
    Sprite {
        anchors.fill: parent
        color: looks.clear
        gradientTo: looks.vignette
    }

    Panel {
        objectName: "MainPanel"
        anchors.fill: parent

        Node {
            id: colonna
            width: Math.min(scena.width - 2 * looks.margin, looks.maxContentWidth)
            height: 650
            x: (scena.width - width) / 2
            y: Math.max(looks.margin, (scena.height - height) / 2)

            // The current battery.
            Sprite {
                width: colonna.width; height: 84
                radius: looks.radius
                color: looks.glass
                borderColor: looks.glassBorder
                borderWidth: 1
                Label {
                    x: 18; y: 10; width: parent.width - 36; height: 18
                    fontSize: looks.fontTiny
                    bold: true
                    wrap: false
                    color: looks.label
                    text: "BATTERIA"
                }
                Label {
                    objectName: "LabelBatteria"
                    x: 18; y: 30; width: parent.width - 36; height: 46
                    fontSize: looks.fontSmall + 1
                    bold: true
                    color: looks.onDark
                    verticalAlignment: Label.Top
                }
            }

            Tile {
                look: looks
                action: "TuttiQuiz"
                y: 100; width: (colonna.width - looks.gap) / 2
                caption: "Tutti i quiz"; icon: "Img/Icone/quiz"
            }
            Tile {
                look: looks
                action: "PerArgomento"
                x: (colonna.width + looks.gap) / 2; y: 100; width: (colonna.width - looks.gap) / 2
                caption: "Per argomento"; icon: "Img/Icone/batterie"
            }
            Tile {
                look: looks
                action: "SimulazioneEsame"
                y: 216; width: (colonna.width - looks.gap) / 2
                color: looks.exam
                caption: "Simulazione d'esame"; icon: "Img/Icone/clessidra"
            }
            Tile {
                look: looks
                action: "Stat"
                x: (colonna.width + looks.gap) / 2; y: 216; width: (colonna.width - looks.gap) / 2
                caption: "Statistiche"; icon: "Img/Icone/statistiche"
            }

            // Reading mode: the questions with their right answer shown.
            Sprite {
                y: 334; width: colonna.width; height: 104
                radius: looks.radius
                color: looks.glass
                borderColor: looks.glassBorder
                borderWidth: 1
                Label {
                    x: 18; y: 10; width: parent.width - 36; height: 24
                    fontSize: looks.fontTiny
                    bold: true
                    wrap: false
                    color: looks.label
                    text: "MODALITÀ LETTURA · risposte esatte in vista"
                }
                Pill {
                    look: looks
                    action: "VaiModalitaLettura"
                    x: 14; y: 44; width: (parent.width - 28 - looks.gap) / 2
                    color: looks.reading
                    text: "Tutti i quiz"
                }
                Pill {
                    look: looks
                    action: "VaiModalitaLetturaGru"
                    x: (parent.width + looks.gap) / 2; y: 44; width: (parent.width - 28 - looks.gap) / 2
                    color: looks.reading
                    text: "Per argomento"
                }
            }

            // The settings kept on this screen.
            Sprite {
                y: 452; width: colonna.width; height: 116
                radius: looks.radius
                color: looks.glass
                borderColor: looks.glassBorder
                borderWidth: 1
                Toggle {
                    objectName: "OggettoEscGiaFatteEsame"
                    action: "SalvaImpostazioneEscludiEsame"
                    x: 14; y: 10; width: parent.width - 28; height: 46
                    style: Toggle.Switch
                    color: looks.toggle
                    textColor: looks.onDark
                    fontSize: looks.fontSmall + 1
                    text: "Esame: prima i quiz mai svolti"
                }
                Toggle {
                    objectName: "OggettoCheckStat"
                    action: "SalvaImpostazioneMostraInElenco"
                    x: 14; y: 60; width: parent.width - 28; height: 46
                    style: Toggle.Switch
                    color: looks.toggle
                    textColor: looks.onDark
                    fontSize: looks.fontSmall + 1
                    text: "Statistiche nell'elenco argomenti"
                }
            }

            Pill {
                look: looks
                action: "Back"
                y: 590; width: colonna.width
                color: looks.tile
                text: "◂  Menu principale"
            }
        }
    }

    // The windows, stacked so that the one a window opens lies above it.
    WindowStat { look: looks }
    WindowPerArgomento { look: looks }
    WindowPreQuiz { look: looks }

    // The message box: help texts and confirmations.
    Window {
        id: box
        objectName: "MessageBox"
        width: Math.min(scena.width - 2 * looks.margin - 12, 360)
        height: Math.max(220, testo.contentHeight + 130)
        x: (scena.width - width) / 2; y: (scena.height - height) / 2
        Sprite {
            x: -box.x - 400; y: -box.y - 400
            width: scena.width + 800; height: scena.height + 800
            color: looks.cover
            catchesTouches: true
        }
        Sprite {
            objectName: "Windows"
            anchors.fill: parent
            radius: 24
            shadow: true
            color: looks.card
        }
        Texture {
            objectName: "IconaMsgBox"
            x: (box.width - width) / 2; y: 12; width: 40; height: 40
            source: "Img/Icone/aiuto"
            keepAspect: true
            color: looks.primary
        }
        Label {
            id: testo
            objectName: "MessageBoxText"
            x: 22; y: 28; width: box.width - 44; height: box.height - 28 - 84
            alignment: Label.Center
            fontSize: looks.fontBody
            color: looks.boxText
        }
        Button {
            objectName: "ButtonOk"
            action: "MessaggioOk"
            width: 110; height: 46
            x: (box.width - width) / 2; y: box.height - 66
            radius: 23
            color: looks.boxOk
            text: "OK"
            fontSize: looks.fontLarge
        }
        Button {
            objectName: "ButtonAnnulla"
            action: "MessaggioAnnulla"
            width: 110; height: 46
            x: box.width / 2 + 62 - width / 2; y: box.height - 66
            radius: 23
            color: looks.boxCancel
            text: "Annulla"
            fontSize: looks.fontLarge
        }
    }

    // The hourglass, while the questions are counted and while the quiz screen loads.
    Node {
        objectName: "Clessidra"
        width: scena.width; height: scena.height
        catchesTouches: true
        Sprite { anchors.fill: parent; color: looks.busyCover }
        Sprite {
            width: 96; height: 96
            anchors.centerIn: parent
            shape: Sprite.Ellipse
            color: looks.tile
            Texture {
                width: 48; height: 48
                anchors.centerIn: parent
                source: "Img/Icone/clessidra"
                keepAspect: true
            }
        }
    }
}
