import Boravia.Ui
import Boravia.Presentation

// The quiz menu: the current battery, the ways to practise it (all questions, by subject, an
// exam simulation, reading mode), the statistics and two settings; over it the pre-quiz, topic
// and statistics windows, the message box and the hourglass.
Node {
    id: scena
    objectName: "MenuQuiz"

    AdattaCameraSuDispositivo { }

    // A big tile of the main panel: an icon over its caption.
    component Tile: Button {
        id: tile
            property alias caption: didascalia.text
        property alias icon: icona.source
        height: 104
        radius: Look.radius
        color: Look.tile
        borderColor: Look.tileBorder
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
            x: 8; y: 58; width: tile.width - 16; height: 42
            alignment: Label.Center
            fontSize: Look.fontBody
            bold: true
            wrap: true
            color: Look.onDark
        }
    }

    // A pill button of the main panel.
    component Pill: Button {
            height: Look.buttonHeight - 6
        radius: height / 2
        borderColor: Look.tileBorder
        borderWidth: 1
        fontSize: Look.fontBody
    }

    Texture {
        objectName: "sfondo1"
        anchors.fill: parent
        source: "Img/Sfondi/Leather"
    }
    Sprite {
        anchors.fill: parent
        color: Look.clear
        gradientTo: Look.vignette
    }

    Panel {
        objectName: "MainPanel"
        anchors.fill: parent

        Node {
            id: colonna
            width: Math.min(scena.width - 2 * Look.margin, Look.maxContentWidth)
            height: intestazione.height + 16 + comandi.height
            x: (scena.width - width) / 2
            y: Math.max(Look.margin, (scena.height - height) / 2)

            // The current battery: the box grows with a long name.
            Sprite {
                id: intestazione
                width: colonna.width; height: Math.max(84, nomeBatteria.contentHeight + 38)
                radius: Look.radius
                color: Look.glass
                borderColor: Look.glassBorder
                borderWidth: 1
                Label {
                    x: 18; y: 10; width: parent.width - 36; height: 18
                    fontSize: Look.fontTiny
                    bold: true
                    wrap: false
                    color: Look.label
                    text: "BATTERIA"
                }
                Label {
                    id: nomeBatteria
                    objectName: "LabelBatteria"
                    x: 18; y: 30; width: parent.width - 36; height: contentHeight
                    fontSize: Look.fontSmall + 1
                    bold: true
                    color: Look.onDark
                    verticalAlignment: Label.Top
                }
            }

            // The practice modes and settings, below the battery's box.
            Node {
                id: comandi
                y: intestazione.height + 16
                width: colonna.width; height: 534

                Tile {
                    action: "TuttiQuiz"
                    y: 0; width: (colonna.width - Look.gap) / 2
                    caption: "Tutti i quiz"; icon: "Img/Icone/quiz"
                }
                Tile {
                    action: "PerArgomento"
                    x: (colonna.width + Look.gap) / 2; y: 0; width: (colonna.width - Look.gap) / 2
                    caption: "Per argomento"; icon: "Img/Icone/batterie"
                }
                Tile {
                    action: "SimulazioneEsame"
                    y: 116; width: (colonna.width - Look.gap) / 2
                    color: Look.exam
                    caption: "Simulazione d'esame"; icon: "Img/Icone/clessidra"
                }
                Tile {
                    action: "Stat"
                    x: (colonna.width + Look.gap) / 2; y: 116; width: (colonna.width - Look.gap) / 2
                    caption: "Statistiche"; icon: "Img/Icone/statistiche"
                }

                // Reading mode: the questions with their right answer shown.
                Sprite {
                    y: 234; width: colonna.width; height: 104
                    radius: Look.radius
                    color: Look.glass
                    borderColor: Look.glassBorder
                    borderWidth: 1
                    Label {
                        x: 18; y: 10; width: parent.width - 36; height: 24
                        fontSize: Look.fontTiny
                        bold: true
                        wrap: false
                        color: Look.label
                        text: "MODALITÀ LETTURA · risposte esatte in vista"
                    }
                    Pill {
                        action: "VaiModalitaLettura"
                        x: 14; y: 44; width: (parent.width - 28 - Look.gap) / 2
                        color: Look.reading
                        text: "Tutti i quiz"
                    }
                    Pill {
                        action: "VaiModalitaLetturaGru"
                        x: (parent.width + Look.gap) / 2; y: 44; width: (parent.width - 28 - Look.gap) / 2
                        color: Look.reading
                        text: "Per argomento"
                    }
                }

                // The settings kept on this screen.
                Sprite {
                    y: 352; width: colonna.width; height: 116
                    radius: Look.radius
                    color: Look.glass
                    borderColor: Look.glassBorder
                    borderWidth: 1
                    Toggle {
                        objectName: "OggettoEscGiaFatteEsame"
                        action: "SalvaImpostazioneEscludiEsame"
                        x: 14; y: 10; width: parent.width - 28; height: 46
                        style: Toggle.Switch
                        color: Look.toggle
                        textColor: Look.onDark
                        fontSize: Look.fontSmall + 1
                        text: "Esame: prima i quiz mai svolti"
                    }
                    Toggle {
                        objectName: "OggettoCheckStat"
                        action: "SalvaImpostazioneMostraInElenco"
                        x: 14; y: 60; width: parent.width - 28; height: 46
                        style: Toggle.Switch
                        color: Look.toggle
                        textColor: Look.onDark
                        fontSize: Look.fontSmall + 1
                        text: "Statistiche nell'elenco argomenti"
                    }
                }

                Pill {
                    action: "Back"
                    y: 490; width: colonna.width
                    color: Look.tile
                    text: "◂  Menu principale"
                }
            }
        }
    }

    // The windows, stacked so that the one a window opens lies above it.
    WindowStat { }
    WindowPerArgomento { }
    WindowPreQuiz { }

    // The message box: help texts and confirmations.
    Window {
        id: box
        objectName: "MessageBox"
        width: Math.min(scena.width - 2 * Look.margin - 12, 360)
        height: Math.max(220, testo.implicitHeight + 130)
        x: (scena.width - width) / 2; y: (scena.height - height) / 2
        Sprite {
            x: -box.x - 400; y: -box.y - 400
            width: scena.width + 800; height: scena.height + 800
            color: Look.cover
            catchesTouches: true
        }
        Sprite {
            objectName: "Windows"
            anchors.fill: parent
            radius: 24
            shadow: true
            color: Look.card
        }
        Texture {
            objectName: "IconaMsgBox"
            x: (box.width - width) / 2; y: 12; width: 40; height: 40
            source: "Img/Icone/aiuto"
            keepAspect: true
            color: Look.primary
        }
        Label {
            id: testo
            objectName: "MessageBoxText"
            x: 22; y: 28; width: box.width - 44; height: box.height - 28 - 84
            alignment: Label.Center
            fontSize: Look.fontBody
            color: Look.boxText
        }
        // The buttons' row at the foot of the box; OK moves along it between the layouts.
        Node {
            y: box.height - 66; width: box.width; height: 46
            Button {
                objectName: "ButtonOk"
                action: "MessaggioOk"
                width: 110; height: 46
                x: (box.width - width) / 2
                radius: 23
                color: Look.boxOk
                text: "OK"
                fontSize: Look.fontLarge
            }
            Button {
                objectName: "ButtonAnnulla"
                action: "MessaggioAnnulla"
                width: 110; height: 46
                x: box.width / 2 + 62 - width / 2
                radius: 23
                color: Look.boxCancel
                text: "Annulla"
                fontSize: Look.fontLarge
            }
        }
    }

    // The hourglass, while the questions are counted and while the quiz screen loads.
    Node {
        objectName: "Clessidra"
        width: scena.width; height: scena.height
        catchesTouches: true
        Sprite { anchors.fill: parent; color: Look.busyCover }
        Sprite {
            width: 96; height: 96
            anchors.centerIn: parent
            shape: Sprite.Ellipse
            color: Look.tile
            Texture {
                width: 48; height: 48
                anchors.centerIn: parent
                source: "Img/Icone/clessidra"
                keepAspect: true
            }
        }
    }
}
