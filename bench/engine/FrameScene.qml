import Boravia.Ui

Node {
    objectName: "Bench"
    Sprite { anchors.fill: parent; color: "#eef2f9" }
    Window {
        objectName: "Finestra"
        x: 20; y: 20; width: 365; height: 680
        ScrollView {
            objectName: "Scroll"
            anchors.fill: parent
            Grid { objectName: "Griglia"; width: 365; cellHeight: 40 }
        }
    }
    Template {
        objectName: "Riga"
        Sprite {
            width: 340; height: 36; radius: 10; color: "white"
            fillMethod: Sprite.Horizontal
            Label { x: 10; y: 0; width: 300; height: 36; fontSize: 16; text: "Riga" }
        }
    }
}
