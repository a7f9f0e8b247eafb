import QtQuick as Q
import Boravia.Ui
import Boravia.Presentation
import Boravia.QuizEnd

// The quiz screen: the scoreboard (position, countdown, answers given), the favourite and the
// verdict marks, the question area (question, picture, five answer rows), the button bar, the
// result window, the error-report window, the message box and the hourglass.
Node {
    id: scena
    objectName: "Quiz"

    // An answer row (a button named by its number). Its first child is the answer's label,
    // whose first child is the background the verdict colours; the rest of the row is drawn
    // with the label's opacity, so the refresh fades the whole row.
    component AnswerRow: Button {
        id: riga
        property alias letter: lettera.text
        width: parent ? parent.width : 0
        height: Math.max(QuizLayout.rowMin, testo.implicitHeight + 2 * Theme.spaceM)
        color: Theme.transparent
        Label {
            id: testo
            x: 2 * Theme.spaceM + QuizLayout.letterSize
            y: (riga.height - height) / 2
            width: riga.width - x - Theme.spaceM
            height: implicitHeight
            fontSize: Theme.fontLabel
            verticalAlignment: Label.Top
            color: Theme.ink
            Sprite {
                id: sfondo
                x: -testo.x; y: -testo.y; z: -1
                width: riga.width; height: riga.height
                radius: Theme.radiusField
                opacity: QuizLayout.tint
            }
            Sprite {
                x: -testo.x; y: -testo.y; z: -2
                width: riga.width; height: riga.height
                radius: Theme.radiusField
                shadow: true
                color: Theme.surface
                opacity: testo.color.a
            }
            Sprite {
                x: QuizLayout.outline / 2 - testo.x; y: QuizLayout.outline / 2 - testo.y; z: -1
                width: riga.width - QuizLayout.outline; height: riga.height - QuizLayout.outline
                radius: Theme.radiusField - QuizLayout.outline / 2
                color: Theme.transparent
                borderColor: sfondo.color
                borderWidth: QuizLayout.outline
                opacity: testo.color.a
            }
        }
        Sprite {
            x: Theme.spaceM
            y: (riga.height - height) / 2
            width: QuizLayout.letterSize; height: QuizLayout.letterSize
            shape: Sprite.Ellipse
            color: Theme.border
            opacity: testo.color.a
            Label {
                id: lettera
                anchors.fill: parent
                alignment: Label.Center
                fontSize: Theme.fontNote
                bold: true
                wrap: false
                color: Theme.ink
            }
        }
    }

    // A round button of the bar with its caption below.
    component RoundButton: Node {
        id: tondo
        property alias action: pulsante.action
        property alias buttonName: pulsante.objectName
        property alias icon: icona.source
        property alias glyph: pulsante.text
        property alias caption: didascalia.text
        width: QuizLayout.roundSize + 18; height: QuizLayout.roundSize + 22
        Button {
            id: pulsante
            x: 9; width: QuizLayout.roundSize; height: QuizLayout.roundSize
            shape: Sprite.Ellipse
            color: Theme.glassButton
            borderColor: Theme.glassButtonEdge
            borderWidth: 1.5
            shadow: true
            fontSize: Theme.fontHeading
            Texture {
                id: icona
                width: 24; height: 24
                x: (pulsante.width - width) / 2; y: (pulsante.height - height) / 2
                keepAspect: true
            }
        }
        Label {
            id: didascalia
            y: QuizLayout.roundSize + 3; width: tondo.width; height: 18
            alignment: Label.Center
            fontSize: Theme.fontCaption
            bold: true
            wrap: false
            color: Theme.onBackground
        }
    }

    // A verdict mark: a coloured pill with its word.
    component Mark: Sprite {
        property alias caption: parola.text
        width: parent ? parent.width : 0; height: parent ? parent.height : 0
        radius: height / 2
        active: false
        Label {
            id: parola
            anchors.fill: parent
            alignment: Label.Center
            fontSize: Theme.fontNote
            bold: true
            wrap: false
            color: Theme.onDark
        }
    }

    Node {
        objectName: "Camera"
        AdattaCameraSuDispositivo { }
    }

    Texture {
        objectName: "sfondo1"
        anchors.fill: parent
        source: "Img/Sfondi/Leather"
    }
    Sprite {
        anchors.fill: parent
        color: Theme.transparent
        gradientTo: Theme.veil
    }
    // A public building drawn faintly over the background, behind the question.
    Texture {
        objectName: "ImmagineMinisteriale"
        width: Math.min(scena.width - 2 * Theme.screenMargin, 320); height: width * 5 / 6
        anchors.centerIn: parent
        source: "Img/Quiz/Ministero"
        keepAspect: true
        color: Theme.watermark
    }

    // The scoreboard and the row of the favourite and the marks.
    Sprite {
        objectName: "Testata"
        width: scena.width; height: QuizLayout.topBar
        color: Theme.glass
        Node {
            x: Theme.spaceM; y: 8
            width: (scena.width - 2 * Theme.spaceM) / 3; height: 48
            Label {
                width: parent.width; height: 16
                alignment: Label.Center
                fontSize: Theme.fontCaption
                bold: true
                wrap: false
                color: Theme.highlight
                text: "DOMANDA"
            }
            Label {
                objectName: "LblRisposte"
                y: 16; width: parent.width; height: 30
                alignment: Label.Center
                fontSize: Theme.fontHeading
                bold: true
                wrap: false
                color: Theme.onDark
            }
        }
        Label {
            objectName: "LblTimer"
            x: (scena.width - width) / 2; y: 24
            width: (scena.width - 2 * Theme.spaceM) / 3 - 16; height: 30
            alignment: Label.Center
            fontSize: Theme.fontHeading
            bold: true
            wrap: false
            color: Theme.onDark
            active: false
            Sprite {
                x: -6; y: -2; z: -1
                width: parent.width + 12; height: parent.height + 4
                radius: height / 2
                color: Theme.danger
            }
            Label {
                y: -16; width: parent.width; height: 16
                alignment: Label.Center
                fontSize: Theme.fontCaption
                bold: true
                wrap: false
                color: Theme.highlight
                text: "TEMPO"
            }
        }
        Label {
            objectName: "LblRisposteFatte"
            x: scena.width - Theme.spaceM - width; y: 24
            width: (scena.width - 2 * Theme.spaceM) / 3; height: 30
            alignment: Label.Center
            fontSize: Theme.fontHeading
            bold: true
            wrap: false
            color: Theme.onDark
            text: "0"
            Label {
                y: -16; width: parent.width; height: 16
                alignment: Label.Center
                fontSize: Theme.fontCaption
                bold: true
                wrap: false
                color: Theme.highlight
                text: "RISPOSTE"
            }
        }
        Toggle {
            objectName: "ChkPreferito"
            action: "SalvaPreferito"
            x: Theme.spaceM; y: 62; width: 150; height: 34
            text: "Preferita"
            fontSize: Theme.fontNote
            color: Theme.highlight
            textColor: Theme.onDark
        }
        // Practice marks: right, wrong.
        Node {
            objectName: "imgRisposta"
            x: scena.width - Theme.spaceM - width; y: 64; width: 130; height: 30
            Mark { color: Theme.success; caption: "✓  Esatta" }
            Mark { color: Theme.danger; caption: "✕  Errata" }
        }
        // Exam marks: right, wrong, recorded without a verdict.
        Node {
            objectName: "imgRispostaEs"
            x: scena.width - Theme.spaceM - width; y: 64; width: 130; height: 30
            Mark { color: Theme.success; caption: "✓  Esatta" }
            Mark { color: Theme.danger; caption: "✕  Errata" }
            Mark { color: Theme.inkSoft; caption: "●  Registrata" }
        }
    }

    // The question area: question, picture, answers, scrolled when taller than the screen.
    Panel {
        id: areaDomanda
        objectName: "PanelDomanda"
        x: Theme.spaceM; y: QuizLayout.topBar + Theme.spaceS
        width: scena.width - 2 * Theme.spaceM
        height: scena.height - QuizLayout.topBar - QuizLayout.bottomBar - 2 * Theme.spaceS
        ScrollView {
            objectName: "ScrollDomanda"
            width: parent.width - 8; height: parent.height
            scrollBar: barraDomanda
            Grid {
                objectName: "GridDomanda"
                width: parent.width
                spacing: Theme.spaceS
                // 0: the question
                Node {
                    id: rigaDomanda
                    objectName: "Domanda"
                    width: parent.width
                    height: testoDomanda.implicitHeight + 2 * Theme.spaceM + 4
                    Label {
                        id: testoDomanda
                        x: Theme.spaceM + 2; y: Theme.spaceM + 2
                        width: rigaDomanda.width - 2 * x
                        height: implicitHeight
                        fontSize: Theme.fontEmphasis
                        bold: true
                        verticalAlignment: Label.Top
                        color: Theme.ink
                        Sprite {
                            x: -testoDomanda.x; y: -testoDomanda.y; z: -1
                            width: rigaDomanda.width; height: rigaDomanda.height
                            radius: Theme.radiusField
                            opacity: QuizLayout.tint
                        }
                        Sprite {
                            x: -testoDomanda.x; y: -testoDomanda.y; z: -2
                            width: rigaDomanda.width; height: rigaDomanda.height
                            radius: Theme.radiusField
                            color: Theme.surface
                            shadow: true
                            opacity: testoDomanda.color.a
                        }
                    }
                }
                // 1: the picture: its reference (hidden), the picture with its hint, the
                // background.
                Node {
                    id: rigaImmagine
                    objectName: "00Imm"
                    width: parent.width
                    height: immagine.height + 2 * Theme.spaceM
                    Label {
                        id: riferimento
                        width: 1; height: 1
                        active: false
                    }
                    Texture {
                        id: immagine
                        objectName: "Immagine"
                        action: "CaricaImmagine"
                        catchesTouches: true
                        x: Theme.spaceM; y: Theme.spaceM
                        width: rigaImmagine.width - 2 * Theme.spaceM; height: 0
                        keepAspect: true
                        opacity: riferimento.color.a
                        Label {
                            objectName: "SuggerimentoImmagine"
                            x: Theme.spaceM; y: parent.height - height - Theme.spaceM
                            width: parent.width - 2 * Theme.spaceM; height: implicitHeight
                            alignment: Label.Center
                            fontSize: Theme.fontNote
                            bold: true
                            color: Theme.danger
                            text: "Tocca l'immagine per scaricarla"
                            active: false
                        }
                    }
                    Sprite {
                        z: -1
                        width: rigaImmagine.width; height: rigaImmagine.height
                        radius: Theme.radiusField
                        opacity: QuizLayout.tint
                    }
                    Sprite {
                        z: -2
                        width: rigaImmagine.width; height: rigaImmagine.height
                        radius: Theme.radiusField
                        color: Theme.surface
                        shadow: true
                        opacity: riferimento.color.a
                    }
                }
                // 2 … 6: the answer rows 1 … 5.
                AnswerRow { objectName: "1"; action: "ButtonRisposta1"; letter: "A" }
                AnswerRow { objectName: "2"; action: "ButtonRisposta2"; letter: "B" }
                AnswerRow { objectName: "3"; action: "ButtonRisposta3"; letter: "C" }
                AnswerRow { objectName: "4"; action: "ButtonRisposta4"; letter: "D" }
                AnswerRow { objectName: "5"; action: "ButtonRisposta5"; letter: "E" }
            }
        }
        ScrollBar {
            id: barraDomanda
            objectName: "VerticalScrolBarDomanda"
            x: parent.width - 4; width: 4; height: parent.height
        }
    }

    // The button bar.
    Node {
        objectName: "Pulsanti"
        y: scena.height - QuizLayout.bottomBar
        width: scena.width; height: QuizLayout.bottomBar
        Q.Row {
            x: Theme.spaceM - 9; y: 6
            RoundButton { action: "CaricaRecordPrecedente"; buttonName: "CaricaRecordPrecedente"; glyph: "◂"; caption: "Indietro" }
            RoundButton { action: "Back"; buttonName: "Back"; icon: "Img/Icone/esci"; caption: "Esci" }
            RoundButton { action: "VaiRisultatoQuizEx"; buttonName: "VaiRisultatoQuizEx"; icon: "Img/Icone/statistiche"; caption: "Risultati" }
            RoundButton { action: "ApreMessaggiError"; buttonName: "ApreMessaggiError"; icon: "Img/Icone/messaggio"; caption: "Segnala" }
        }
        Button {
            id: avanti
            objectName: "ButtonNext"
            action: "CaricaRecordSuccessivo"
            x: Theme.spaceM + 4 * (QuizLayout.roundSize + 18) - 9 + Theme.spaceS
            y: 8
            width: scena.width - x - Theme.spaceM; height: 52
            radius: 26
            shadow: true
            color: Theme.success
            text: "Avanti  ▸"
            fontSize: Theme.fontButton
        }
        // Next in reading mode, where ButtonNext is hidden.
        Button {
            objectName: "AvantiLettura"
            action: "CaricaRecordSuccessivo"
            x: avanti.x; y: avanti.y; width: avanti.width; height: avanti.height
            radius: 26
            shadow: true
            color: Theme.success
            text: "Avanti  ▸"
            fontSize: Theme.fontButton
            active: !avanti.active
        }
    }

    // The cover laid behind every window: it dims the screen and takes its taps.
    Sprite {
        objectName: "MessageCopre"
        anchors.fill: parent
        color: Theme.scrim
        catchesTouches: true
        // The windows bring covers of their own.
        active: false
    }

    // The end of the quiz: the result window, the error-report window and the message box,
    // each over its own cover.
    MessageEsito { }
    MessageError { }
    MessageBox { }

    // The hourglass.
    Node {
        objectName: "Clessidra"
        anchors.fill: parent
        catchesTouches: true
        active: false
        Sprite { anchors.fill: parent; color: Theme.scrim }
        Sprite {
            width: 96; height: 96
            anchors.centerIn: parent
            shape: Sprite.Ellipse
            color: Theme.glassButton
            Texture {
                width: 48; height: 48
                anchors.centerIn: parent
                source: "Img/Icone/clessidra"
                keepAspect: true
            }
        }
    }
}
