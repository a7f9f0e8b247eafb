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
        height: Math.max(QuizTheme.rowMin, testo.implicitHeight + 2 * QuizTheme.rowPad)
        color: QuizTheme.clear
        Label {
            id: testo
            x: 2 * QuizTheme.rowPad + QuizTheme.letterSize
            y: (riga.height - height) / 2
            width: riga.width - x - QuizTheme.rowPad
            height: implicitHeight
            fontSize: QuizTheme.fontAnswer
            verticalAlignment: Label.Top
            color: QuizTheme.ink
            Sprite {
                id: sfondo
                x: -testo.x; y: -testo.y; z: -1
                width: riga.width; height: riga.height
                radius: QuizTheme.radius
                opacity: QuizTheme.tint
            }
            Sprite {
                x: -testo.x; y: -testo.y; z: -2
                width: riga.width; height: riga.height
                radius: QuizTheme.radius
                shadow: true
                color: QuizTheme.card
                opacity: testo.color.a
            }
            Sprite {
                x: QuizTheme.outline / 2 - testo.x; y: QuizTheme.outline / 2 - testo.y; z: -1
                width: riga.width - QuizTheme.outline; height: riga.height - QuizTheme.outline
                radius: QuizTheme.radius - QuizTheme.outline / 2
                color: QuizTheme.clear
                borderColor: sfondo.color
                borderWidth: QuizTheme.outline
                opacity: testo.color.a
            }
        }
        Sprite {
            x: QuizTheme.rowPad
            y: (riga.height - height) / 2
            width: QuizTheme.letterSize; height: QuizTheme.letterSize
            shape: Sprite.Ellipse
            color: QuizTheme.badge
            opacity: testo.color.a
            Label {
                id: lettera
                anchors.fill: parent
                alignment: Label.Center
                fontSize: QuizTheme.fontLetter
                bold: true
                wrap: false
                color: QuizTheme.ink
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
        width: QuizTheme.roundSize + 18; height: QuizTheme.roundSize + 22
        Button {
            id: pulsante
            x: 9; width: QuizTheme.roundSize; height: QuizTheme.roundSize
            shape: Sprite.Ellipse
            color: QuizTheme.roundButton
            borderColor: QuizTheme.roundButtonBorder
            borderWidth: 1.5
            shadow: true
            fontSize: QuizTheme.fontValue
            Texture {
                id: icona
                width: 24; height: 24
                x: (pulsante.width - width) / 2; y: (pulsante.height - height) / 2
                keepAspect: true
            }
        }
        Label {
            id: didascalia
            y: QuizTheme.roundSize + 3; width: tondo.width; height: 18
            alignment: Label.Center
            fontSize: QuizTheme.fontButton
            bold: true
            wrap: false
            color: QuizTheme.onDark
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
            fontSize: QuizTheme.fontMark
            bold: true
            wrap: false
            color: QuizTheme.onDark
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
        color: QuizTheme.clear
        gradientTo: QuizTheme.vignette
    }

    // The scoreboard and the row of the favourite and the marks.
    Sprite {
        objectName: "Testata"
        width: scena.width; height: QuizTheme.topBar
        color: QuizTheme.bar
        Node {
            x: QuizTheme.margin; y: 8
            width: (scena.width - 2 * QuizTheme.margin) / 3; height: 48
            Label {
                width: parent.width; height: 16
                alignment: Label.Center
                fontSize: QuizTheme.fontCaption
                bold: true
                wrap: false
                color: QuizTheme.caption
                text: "DOMANDA"
            }
            Label {
                objectName: "LblRisposte"
                y: 16; width: parent.width; height: 30
                alignment: Label.Center
                fontSize: QuizTheme.fontValue
                bold: true
                wrap: false
                color: QuizTheme.onDark
            }
        }
        Label {
            objectName: "LblTimer"
            x: (scena.width - width) / 2; y: 24
            width: (scena.width - 2 * QuizTheme.margin) / 3 - 16; height: 30
            alignment: Label.Center
            fontSize: QuizTheme.fontValue
            bold: true
            wrap: false
            color: QuizTheme.onDark
            active: false
            Sprite {
                x: -6; y: -2; z: -1
                width: parent.width + 12; height: parent.height + 4
                radius: height / 2
                color: QuizTheme.timer
            }
            Label {
                y: -16; width: parent.width; height: 16
                alignment: Label.Center
                fontSize: QuizTheme.fontCaption
                bold: true
                wrap: false
                color: QuizTheme.caption
                text: "TEMPO"
            }
        }
        Label {
            objectName: "LblRisposteFatte"
            x: scena.width - QuizTheme.margin - width; y: 24
            width: (scena.width - 2 * QuizTheme.margin) / 3; height: 30
            alignment: Label.Center
            fontSize: QuizTheme.fontValue
            bold: true
            wrap: false
            color: QuizTheme.onDark
            text: "0"
            Label {
                y: -16; width: parent.width; height: 16
                alignment: Label.Center
                fontSize: QuizTheme.fontCaption
                bold: true
                wrap: false
                color: QuizTheme.caption
                text: "RISPOSTE"
            }
        }
        Toggle {
            objectName: "ChkPreferito"
            action: "SalvaPreferito"
            x: QuizTheme.margin; y: 62; width: 150; height: 34
            text: "Preferita"
            fontSize: QuizTheme.fontSmall
            color: QuizTheme.caption
            textColor: QuizTheme.onDark
        }
        // Practice marks: right, wrong.
        Node {
            objectName: "imgRisposta"
            x: scena.width - QuizTheme.margin - width; y: 64; width: 130; height: 30
            Mark { color: QuizTheme.right; caption: "✓  Esatta" }
            Mark { color: QuizTheme.wrong; caption: "✕  Errata" }
        }
        // Exam marks: right, wrong, recorded without a verdict.
        Node {
            objectName: "imgRispostaEs"
            x: scena.width - QuizTheme.margin - width; y: 64; width: 130; height: 30
            Mark { color: QuizTheme.right; caption: "✓  Esatta" }
            Mark { color: QuizTheme.wrong; caption: "✕  Errata" }
            Mark { color: QuizTheme.recorded; caption: "●  Registrata" }
        }
    }

    // The question area: question, picture, answers, scrolled when taller than the screen.
    Panel {
        id: areaDomanda
        objectName: "PanelDomanda"
        x: QuizTheme.margin; y: QuizTheme.topBar + QuizTheme.gap
        width: scena.width - 2 * QuizTheme.margin
        height: scena.height - QuizTheme.topBar - QuizTheme.bottomBar - 2 * QuizTheme.gap
        ScrollView {
            objectName: "ScrollDomanda"
            width: parent.width - 8; height: parent.height
            scrollBar: barraDomanda
            Grid {
                objectName: "GridDomanda"
                width: parent.width
                spacing: QuizTheme.gap
                // 0: the question
                Node {
                    id: rigaDomanda
                    objectName: "Domanda"
                    width: parent.width
                    height: testoDomanda.implicitHeight + 2 * QuizTheme.rowPad + 4
                    Label {
                        id: testoDomanda
                        x: QuizTheme.rowPad + 2; y: QuizTheme.rowPad + 2
                        width: rigaDomanda.width - 2 * x
                        height: implicitHeight
                        fontSize: QuizTheme.fontQuestion
                        bold: true
                        verticalAlignment: Label.Top
                        color: QuizTheme.ink
                        Sprite {
                            x: -testoDomanda.x; y: -testoDomanda.y; z: -1
                            width: rigaDomanda.width; height: rigaDomanda.height
                            radius: QuizTheme.radius
                            opacity: QuizTheme.tint
                        }
                        Sprite {
                            x: -testoDomanda.x; y: -testoDomanda.y; z: -2
                            width: rigaDomanda.width; height: rigaDomanda.height
                            radius: QuizTheme.radius
                            color: QuizTheme.card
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
                    height: immagine.height + 2 * QuizTheme.rowPad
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
                        x: QuizTheme.rowPad; y: QuizTheme.rowPad
                        width: rigaImmagine.width - 2 * QuizTheme.rowPad; height: 0
                        keepAspect: true
                        opacity: riferimento.color.a
                        Label {
                            objectName: "SuggerimentoImmagine"
                            x: QuizTheme.rowPad; y: parent.height - height - QuizTheme.rowPad
                            width: parent.width - 2 * QuizTheme.rowPad; height: implicitHeight
                            alignment: Label.Center
                            fontSize: QuizTheme.fontHint
                            bold: true
                            color: QuizTheme.hint
                            text: "Tocca l'immagine per scaricarla"
                            active: false
                        }
                    }
                    Sprite {
                        z: -1
                        width: rigaImmagine.width; height: rigaImmagine.height
                        radius: QuizTheme.radius
                        opacity: QuizTheme.tint
                    }
                    Sprite {
                        z: -2
                        width: rigaImmagine.width; height: rigaImmagine.height
                        radius: QuizTheme.radius
                        color: QuizTheme.card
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
        y: scena.height - QuizTheme.bottomBar
        width: scena.width; height: QuizTheme.bottomBar
        Q.Row {
            x: QuizTheme.margin - 9; y: 6
            RoundButton { action: "CaricaRecordPrecedente"; buttonName: "CaricaRecordPrecedente"; glyph: "◂"; caption: "Indietro" }
            RoundButton { action: "Back"; buttonName: "Back"; icon: "Img/Icone/esci"; caption: "Esci" }
            RoundButton { action: "VaiRisultatoQuizEx"; buttonName: "VaiRisultatoQuizEx"; icon: "Img/Icone/statistiche"; caption: "Risultati" }
            RoundButton { action: "ApreMessaggiError"; buttonName: "ApreMessaggiError"; icon: "Img/Icone/messaggio"; caption: "Segnala" }
        }
        Button {
            id: avanti
            objectName: "ButtonNext"
            action: "CaricaRecordSuccessivo"
            x: QuizTheme.margin + 4 * (QuizTheme.roundSize + 18) - 9 + QuizTheme.gap
            y: 8
            width: scena.width - x - QuizTheme.margin; height: 52
            radius: 26
            shadow: true
            color: QuizTheme.primary
            text: "Avanti  ▸"
            fontSize: QuizTheme.fontNext
        }
        // Next in reading mode, where ButtonNext is hidden.
        Button {
            objectName: "AvantiLettura"
            action: "CaricaRecordSuccessivo"
            x: avanti.x; y: avanti.y; width: avanti.width; height: avanti.height
            radius: 26
            shadow: true
            color: QuizTheme.primary
            text: "Avanti  ▸"
            fontSize: QuizTheme.fontNext
            active: !avanti.active
        }
    }

    // The cover laid behind every window: it dims the screen and takes its taps.
    Sprite {
        objectName: "MessageCopre"
        anchors.fill: parent
        color: QuizTheme.shade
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
        Sprite { anchors.fill: parent; color: QuizTheme.shade }
        Sprite {
            width: 96; height: 96
            anchors.centerIn: parent
            shape: Sprite.Ellipse
            color: QuizTheme.roundButton
            Texture {
                width: 48; height: 48
                anchors.centerIn: parent
                source: "Img/Icone/clessidra"
                keepAspect: true
            }
        }
    }
}
