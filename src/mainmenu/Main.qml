import QtQuick as Q
import Boravia.Ui
import Boravia.Presentation
import Boravia.Banks

// The main screen: the current battery, the main panel with its four big buttons, the small
// buttons of the bottom bar, the dashboard panel that slides down from the top, the windows and
// the message box.
Node {
    id: scena
    objectName: "Main"

    // The big button: the tile (outer picture), with the inner face (child 0), the caption
    // (child 1) and the icon (child 2), all painted by the theme.
    component BigButton: Button {
        id: big
        property alias caption: testo.text
        property alias icon: icona.source
        width: 160; height: 120
        spriteName: "btn_bianco"
        color: Theme.bigButtonTile
        Sprite {
            anchors.fill: parent
            spriteName: "btn_asfalto"
            color: Theme.bigButtonFace
        }
        Label {
            id: testo
            x: 12; y: 70; width: big.width - 24; height: 30
            alignment: Label.Center
            fontSize: Theme.fontBodyLarge
            bold: true
            wrap: false
            color: Theme.onDark
        }
        Texture {
            id: icona
            width: 46; height: 46
            x: (big.width - width) / 2; y: 22
            keepAspect: true
            color: Theme.onDark
        }
    }

    // A round button of the bottom bar with its caption below.
    component RoundButton: Node {
        id: tondo
        property alias action: pulsante.action
        property alias icon: iconaTonda.source
        property alias caption: didascalia.text
        property alias buttonName: pulsante.objectName
        width: 76; height: 90
        Button {
            id: pulsante
            x: 8; y: 0; width: 60; height: 60
            shape: Sprite.Ellipse
            color: Theme.glassButton
            borderColor: Theme.glassButtonEdge
            borderWidth: 1.5
            shadow: true
            Texture {
                id: iconaTonda
                width: 30; height: 30
                x: 15; y: 15
                keepAspect: true
            }
        }
        Label {
            id: didascalia
            x: 0; y: 64; width: 76; height: 22
            alignment: Label.Center
            fontSize: Theme.fontSmall
            bold: true
            wrap: false
            color: Theme.paper
        }
    }

    Texture {
        objectName: "sfondo1"
        anchors.fill: parent
        source: "Img/Sfondi/Leather"
    }
    // A light vignette so the panel stands out from the material.
    Sprite {
        anchors.fill: parent
        color: Theme.transparent
        gradientTo: Theme.veil
    }

    Node { objectName: "ScriptPrincipali" }
    // Layouts are made for 9:16: the camera keeps that width on taller screens.
    AdattaCameraSuDispositivo { }

    // The logo, as large as the room between the dashboard's tab and the current battery allows.
    Texture {
        objectName: "LogoMain"
        width: riquadro.width
        height: Math.max(0, Math.min(101, riquadro.y - Theme.spaceS - Theme.topBarHeight))
        anchors.horizontalCenter: parent.horizontalCenter
        y: riquadro.y - Theme.spaceS - height
        source: "Img/Splash/Logo"
        keepAspect: true
        color: Theme.logo
    }

    // The current battery, just above the panel: it grows upwards with the battery's title, so
    // the whole title (its year included) stays readable.
    Sprite {
        id: riquadro
        objectName: "RiquadroBatteria"
        width: panel.width
        height: batteria.y + Math.max(batteria.height, nessuna.height) + Theme.spaceS
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.y - Theme.spaceS - height
        radius: 18
        color: Theme.glass
        borderColor: Theme.glassEdge
        borderWidth: 1
        Label {
            x: Theme.spaceL; y: Theme.spaceS; width: parent.width - 2 * Theme.spaceL; height: 18
            fontSize: Theme.fontCaption
            bold: true
            wrap: false
            color: Theme.highlight
            text: "BATTERIA SELEZIONATA"
        }
        Label {
            id: batteria
            objectName: "LabelBatteriaSelezionata"
            x: Theme.spaceL; y: 26; width: parent.width - 2 * Theme.spaceL; height: contentHeight
            fontSize: Theme.fontNote
            bold: true
            wrap: true
            color: Theme.onDark
        }
        Label {
            id: nessuna
            objectName: "NessunaBatteria"
            x: Theme.spaceL; y: 26; width: parent.width - 2 * Theme.spaceL; height: 30
            fontSize: Theme.fontBody
            wrap: false
            color: Theme.onDarkWarm
            text: "Nessuna: scegline una da Batterie"
            active: batteria.text === ""
        }
    }

    // The main panel, centred on the screen, its four big buttons in two columns.
    Window {
        id: panel
        objectName: "WindowPanel"
        readonly property real colonna: (width - 3 * Theme.spaceM) / 2
        width: Math.min(scena.width - 2 * Theme.spaceL, Theme.contentMaxWidth)
        height: 2 * 120 + 3 * Theme.spaceM
        x: (scena.width - width) / 2; y: (scena.height - height) / 2
        Q.BorderImage {
            width: panel.width * 2; height: panel.height * 2
            scale: 0.5
            transformOrigin: Q.Item.TopLeft
            source: "qrc:/Img/Sprites/pannello.png"
            border { left: 24; top: 24; right: 24; bottom: 24 }
            opacity: 0.82
        }
        BigButton {
            objectName: "button5"; action: "Quiz"
            x: Theme.spaceM; y: Theme.spaceM; width: panel.colonna
            caption: "Quiz"; icon: "Img/Icone/quiz"
        }
        BigButton {
            objectName: "button6"; action: "ApreBatterie"
            x: 2 * Theme.spaceM + panel.colonna; y: Theme.spaceM; width: panel.colonna
            caption: "Batterie"; icon: "Img/Icone/batterie"
        }
        BigButton {
            objectName: "button7"; action: "ApreStatistica"
            x: Theme.spaceM; y: 2 * Theme.spaceM + 120; width: panel.colonna
            caption: "Statistiche"; icon: "Img/Icone/statistiche"
        }
        BigButton {
            objectName: "button8"; action: "Setup"
            x: 2 * Theme.spaceM + panel.colonna; y: 2 * Theme.spaceM + 120; width: panel.colonna
            caption: "Impostazioni"; icon: "Img/Icone/impostazioni"
        }
    }

    // The bottom bar, below the panel, on a panel of its own: its captions read on every
    // background.
    Sprite {
        width: barra.width + 2 * Theme.spaceS; height: barra.height + Theme.spaceS
        anchors.horizontalCenter: parent.horizontalCenter
        y: barra.y - Theme.spaceXS
        radius: 18
        color: Theme.glass
        borderColor: Theme.glassEdge
        borderWidth: 1
    }
    Q.Row {
        id: barra
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.y + panel.height + 40
        spacing: 12
        RoundButton { action: "HelpBatteria"; buttonName: "HelpBatteria"; icon: "Img/Icone/aiuto"; caption: "Aiuto" }
        RoundButton { action: "Messaggio"; buttonName: "Messaggio"; icon: "Img/Icone/messaggio"; caption: "Scrivici" }
        RoundButton { action: "ApreOrvana"; buttonName: "ApreOrvana"; icon: "Img/Icone/orvana"; caption: "Orvana" }
        RoundButton { action: "Back"; buttonName: "Back"; icon: "Img/Icone/esci"; caption: "Esci" }
    }

    // A counter of the dashboard: the figure (the widget the controller fills) over its caption.
    component Contatore: Node {
        id: contatore
        property alias valueName: cifra.objectName
        property alias caption: didascaliaContatore.text
        height: 44
        Sprite {
            anchors.fill: parent
            radius: 12
            color: Theme.glassFaint
            borderColor: Theme.glassLine
            borderWidth: 1
        }
        Label {
            id: cifra
            x: Theme.spaceXS; y: 3; width: contatore.width - 2 * Theme.spaceXS; height: 22
            alignment: Label.Center
            fontSize: Theme.fontEmphasis
            bold: true
            wrap: false
            color: Theme.onDark
            text: "0"
        }
        Label {
            id: didascaliaContatore
            x: Theme.spaceXS; y: 25; width: contatore.width - 2 * Theme.spaceXS; height: 16
            alignment: Label.Center
            fontSize: Theme.fontCaption
            bold: true
            wrap: false
            color: Theme.onDarkMuted
        }
    }

    // The dashboard panel: at rest it is pulled up, the dashboard above the screen and only the
    // footer's tab showing at the top; pulled down it covers the top 343 pixels of the screen.
    Node {
        id: scorrevole
        objectName: "PanelloScorrevole"
        width: scena.width; height: scena.height
        Node {
            id: cruscotto
            objectName: "Cruscotto"
            readonly property real larghezza: Math.min(scena.width - 2 * Theme.spaceL, Theme.contentMaxWidth)
            readonly property real margine: (width - larghezza) / 2
            // At rest it waits above the screen.
            readonly property bool beyondScreen: true
            y: -height
            width: scena.width; height: 343
            Texture {
                objectName: "sfondo4"
                anchors.fill: parent
                source: "Img/Sfondi/Leather"
            }
            // Taps on the dashboard stay on it.
            Sprite {
                anchors.fill: parent
                color: Theme.glassDeep
                catchesTouches: true
            }
            Sprite {
                y: parent.height - 2; width: parent.width; height: 2
                color: Theme.glassEdge
            }
            // Its shadow on the screen below.
            Sprite {
                y: parent.height; width: parent.width; height: 14
                color: Theme.veil
                gradientTo: Theme.transparent
            }
            Label {
                x: cruscotto.margine; y: 10; width: cruscotto.larghezza - 140; height: 28
                fontSize: Theme.fontSubtitle
                bold: true
                wrap: false
                color: Theme.onDark
                text: "Il tuo andamento"
            }
            Button {
                objectName: "HelpCruscotto"
                action: "Help"
                x: cruscotto.margine + cruscotto.larghezza - 132; y: 9; width: 30; height: 30
                shape: Sprite.Ellipse
                color: Theme.glassLight
                borderColor: Theme.glassButtonEdge
                borderWidth: 1
                text: "?"
                fontSize: Theme.fontBody
            }
            Button {
                objectName: "ChiudeCruscotto"
                action: "ScuolaGuidaEsci"
                x: cruscotto.margine + cruscotto.larghezza - 94; y: 9; width: 94; height: 30
                radius: 15
                color: Theme.glassLight
                borderColor: Theme.glassButtonEdge
                borderWidth: 1
                text: "Chiudi ▴"
                fontSize: Theme.fontNote
            }

            // The two gauges: the level and the questions answered.
            Q.Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 46
                spacing: 28
                Texture {
                    objectName: "Quadrante"
                    width: 150; height: 150
                    source: "Img/Cruscotto/quadrante"
                    // The holder turns the needle so that -90 degrees points at the value 0.
                    Q.Item {
                        x: 75; y: 75
                        rotation: 138.5
                        Texture {
                            objectName: "LancettaTac"
                            width: 10.2; height: 51
                            x: -width / 2; y: -height
                            transformOrigin: Q.Item.Bottom
                            keepAspect: true
                        }
                    }
                    Label {
                        objectName: "LivelloTac"
                        x: 45; y: 88; width: 60; height: 34
                        alignment: Label.Center
                        fontSize: Theme.fontDisplay
                        bold: true
                        wrap: false
                        color: Theme.danger
                        text: "0"
                    }
                    Label {
                        x: 35; y: 119; width: 80; height: 16
                        alignment: Label.Center
                        fontSize: Theme.fontCaption
                        bold: true
                        wrap: false
                        color: Theme.highlight
                        text: "LIVELLO"
                    }
                }
                Node {
                    width: 120; height: 150
                    Texture {
                        objectName: "QuadranteFatti"
                        width: 120; height: 120
                        source: "Img/Cruscotto/quadrante_piccolo"
                        Q.Item {
                            x: 60; y: 60
                            rotation: 138.5
                            Texture {
                                objectName: "LancettaTac2"
                                width: 8.1; height: 40.4
                                x: -width / 2; y: -height
                                transformOrigin: Q.Item.Bottom
                                keepAspect: true
                            }
                        }
                        Label {
                            objectName: "textQuizFatti"
                            x: 25; y: 88; width: 70; height: 20
                            alignment: Label.Center
                            fontSize: Theme.fontBody
                            bold: true
                            wrap: false
                            color: Theme.onDark
                            text: "0"
                        }
                    }
                    Label {
                        x: 0; y: 124; width: 120; height: 18
                        alignment: Label.Center
                        fontSize: Theme.fontCaption
                        bold: true
                        wrap: false
                        color: Theme.highlight
                        text: "QUIZ FATTI"
                    }
                }
            }

            // The counters: by mastery state, then the wrong ones, the exams and their score.
            Node {
                id: contatori
                readonly property real colonna: (width - 2 * Theme.spaceS) / 3
                readonly property real passo: colonna + Theme.spaceS
                x: cruscotto.margine; y: 204; width: cruscotto.larghezza; height: 96
                Contatore { width: contatori.colonna; valueName: "textRightTac"; caption: "ESATTI" }
                Contatore {
                    x: contatori.passo; width: contatori.colonna
                    valueName: "textLeftTac"; caption: "CONFERMATI"
                }
                Contatore {
                    x: 2 * contatori.passo; width: contatori.colonna
                    valueName: "SchedeTac"; caption: "RICONFERMATI"
                }
                Contatore {
                    objectName: "RiquadroErrati"
                    y: 52; width: contatori.colonna
                    valueName: "textRightTacAv"; caption: "ERRATI"
                    active: false
                }
                Contatore {
                    x: contatori.passo; y: 52; width: contatori.colonna
                    valueName: "MediaTac"; caption: "SIMULAZIONI"
                }
                Contatore {
                    objectName: "RiquadroMedia"
                    x: 2 * contatori.passo; y: 52; width: contatori.colonna
                    valueName: "textLeftTacAv"; caption: "MEDIA PUNTI"
                    active: false
                }
            }

            // The right answers among those given, as a figure and a bar.
            Node {
                objectName: "RiquadroPercentuale"
                x: cruscotto.margine; y: 306; width: cruscotto.larghezza; height: 30
                active: false
                Label {
                    x: 0; y: 0; width: parent.width - 60; height: 18
                    fontSize: Theme.fontCaption
                    bold: true
                    wrap: false
                    color: Theme.onDarkMuted
                    text: "ESATTE SUI QUIZ FATTI"
                }
                Label {
                    objectName: "textRight2TacAv"
                    x: 0; y: 0; width: parent.width; height: 18
                    alignment: Label.Right
                    fontSize: Theme.fontNote
                    bold: true
                    wrap: false
                    color: Theme.onDark
                    text: "0%"
                    // Child 0: the bar, filled to the same share.
                    Sprite {
                        y: 21; width: parent.width; height: 8
                        radius: 4
                        color: Theme.success
                        fillMethod: Sprite.Horizontal
                        fillAmount: 0
                    }
                    Sprite {
                        z: -1
                        y: 21; width: parent.width; height: 8
                        radius: 4
                        color: Theme.glassLight
                    }
                }
            }
        }
        // The footer: the tab that pulls the dashboard down, hidden while it is down.
        Node {
            objectName: "Piede"
            width: scena.width; height: 36
            Button {
                objectName: "ApreCruscotto"
                action: "ScorreInBasso"
                width: 150; height: 30
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                radius: 15
                color: Theme.glassPanel
                borderColor: Theme.glassEdgeStrong
                borderWidth: 1
                text: "Cruscotto ▾"
                fontSize: Theme.fontBody
            }
        }
    }

    // The windows, stacked so that the one the back key serves first lies on top.
    MessageBat_Riepilogo { }
    MessageBat_Nome { }
    MessageBat_Descrizione { }
    MessageMessaggio { }
    MessageBat_Materia { }
    MessageBat_Concorso { }
    MessageBat_Anno { }
    MessageBatterie { }
    MessageBat_Ente { }
    MessageBat_Selez { }
    MessageSetup { }

    // The message box: as tall as its text needs, up to the screen; a longer text scrolls. OK
    // and Annulla stand in the footer, whose centre is the box's.
    Window {
        id: box
        objectName: "MessageBox"
        readonly property real piede: 86
        width: Math.min(scena.width - 2 * Theme.screenMargin, Theme.boxMaxWidth)
        height: testoBox.y + testoBox.height + piede
        x: (scena.width - width) / 2; y: (scena.height - height) / 2
        Cover {
            active: !box.covered
        }
        Sprite {
            objectName: "Windows"
            anchors.fill: parent
            radius: 24
            shadow: true
            color: Theme.surface
        }
        // A long title ("Applicazione aggiornata all'ultima versione") takes a second line.
        Label {
            id: titoloBox
            objectName: "MessageTitoloBoxText"
            x: 20; y: 16; width: box.width - 40; height: Math.max(32, contentHeight)
            alignment: Label.Center
            fontSize: Theme.fontSubtitle
            bold: true
            color: Theme.ink
            text: "Boravia"
        }
        ScrollView {
            id: testoBox
            objectName: "ScrollMessageBox"
            x: Theme.windowMargin; y: titoloBox.y + titoloBox.height + 8
            width: box.width - 2 * Theme.windowMargin
            height: Math.max(48, Math.min(testo.contentHeight,
                                          scena.height - 2 * Theme.screenMargin - y - box.piede))
            scrollBar: barraBox
            Label {
                id: testo
                objectName: "MessageBoxText"
                width: testoBox.width; height: Math.max(contentHeight, testoBox.height)
                alignment: Label.Center
                fontSize: Theme.fontBodyLarge
                color: Theme.inkDark
            }
        }
        ScrollBar {
            id: barraBox
            objectName: "BarraMessageBox"
            x: box.width - Theme.windowMargin / 2 - 3; y: testoBox.y
            width: 5; height: testoBox.height
        }
        Node {
            objectName: "PiedeMessageBox"
            y: box.height - box.piede; width: box.width; height: box.piede
            Toggle {
                objectName: "chkNonMostreP"
                x: Theme.windowMargin; y: -14; width: box.width - 2 * Theme.windowMargin; height: 28
                text: "Non mostrare più"
                fontSize: Theme.fontNote
            }
            Button {
                objectName: "ButtonOk"
                action: "MessaggioOk"
                width: 110; height: 46
                x: (box.width - width) / 2; y: 20
                radius: 23
                color: Theme.inkDark
                text: "OK"
                fontSize: Theme.fontEmphasis
            }
            Button {
                objectName: "ButtonAnnulla"
                action: "MessaggioAnnulla"
                width: 110; height: 46
                x: box.width / 2 + 62 - width / 2; y: 20
                radius: 23
                color: Theme.inkMuted
                text: "Annulla"
                fontSize: Theme.fontEmphasis
            }
        }
    }

    // The hourglass, while a scene loads: above every window, however many have opened.
    Node {
        objectName: "Clessidra"
        z: 1000000
        anchors.fill: parent
        catchesTouches: true
        Sprite { anchors.fill: parent; color: Theme.shade }
        Sprite {
            width: 96; height: 96
            anchors.centerIn: parent
            shape: Sprite.Ellipse
            color: Theme.glassButtonDeep
            Texture {
                width: 48; height: 48
                anchors.centerIn: parent
                source: "Img/Icone/clessidra"
                keepAspect: true
            }
        }
    }
}
