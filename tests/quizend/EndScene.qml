import Boravia.Ui
import Boravia.Presentation
import Boravia.QuizEnd

// A host for the windows of the end of the quiz, as the quiz screen holds them: the themed
// background, a question behind, the hourglass and the three windows.
Node {
    id: scena
    objectName: "FineQuiz"

    Texture {
        anchors.fill: parent
        source: "Img/Sfondi/Leather"
    }
    Sprite {
        x: Theme.screenMargin; y: 90
        width: scena.width - 2 * Theme.screenMargin; height: 200
        radius: Theme.radiusCard
        color: Theme.surface
        Label {
            x: Theme.spaceL; y: Theme.spaceL; width: parent.width - 2 * Theme.spaceL; height: 160
            verticalAlignment: Label.Top
            fontSize: Theme.fontBodyLarge
            color: Theme.ink
            text: "Quale articolo della Costituzione sancisce il principio di uguaglianza?"
        }
    }
    Node {
        objectName: "Clessidra"
        width: scena.width; height: scena.height
        catchesTouches: true
        active: false
        Sprite { width: scena.width; height: scena.height; color: Theme.shade }
    }

    MessageEsito { }
    MessageError { }
    MessageBox { }
}
