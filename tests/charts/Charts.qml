import Boravia.Ui
import Boravia.Presentation

// The three charts on a phone-sized page, with the templates a screen would give them: a pie,
// a stacked and a side-by-side column chart, a stacked row chart.
Node {
    objectName: "Grafici"

    Sprite { anchors.fill: parent; color: "#f4f6fb" }

    PieGraph {
        objectName: "Torta"
        x: 40; y: 30; width: 200; height: 200
        clip: true
        values: [30, 10, 5, 5, 50]
        wedgeColors: ["#f2a31b", "#8cc63f", "#1f9d55", "#d9412b", "#c9d2e3"]
        wedgeprefab: Template {
            objectName: "Spicchio"
            Sprite {
                width: parent ? parent.width : 0; height: parent ? parent.height : 0
                shape: Sprite.Ellipse
                fillMethod: Sprite.Radial
            }
        }
    }

    PieIstoGraph {
        objectName: "Colonna"
        x: 290; y: 40; width: 30; height: 202
        clip: true
        impilato: true
        totaleFisso: 40
        values: [25, 10]
        numVisibile: [true, false]
        wedgeColors: ["#1f9d55", "#d9412b"]
        // The bars 180 pixels tall, the number of the first under it, inside the chart.
        wedgeprefab: Template {
            objectName: "Barra"
            Sprite {
                width: parent ? parent.width : 0; height: parent ? parent.height - 22 : 0
                fillMethod: Sprite.Vertical
                fillOrigin: Sprite.Bottom
                Label {
                    y: parent.height + 4; width: parent.width; height: 18
                    alignment: Label.Center
                    fontSize: 13
                    bold: true
                    wrap: false
                }
            }
        }
    }

    PieIstoGraph {
        objectName: "Affiancate"
        x: 40; y: 290; width: 24; height: 160
        spacing: 40
        values: [3, 1, 2]
        numVisibile: [true, true, true]
        wedgeColors: ["#1d2cb2", "#f2a31b", "#17a566"]
        wedgeprefab: Template {
            objectName: "Barra"
            Sprite {
                width: parent ? parent.width : 0; height: parent ? parent.height : 0
                fillMethod: Sprite.Vertical
                fillOrigin: Sprite.Bottom
                Label {
                    y: parent.height + 4; width: parent.width; height: 18
                    alignment: Label.Center
                    fontSize: 13
                    wrap: false
                }
            }
        }
    }

    PieIstoGraphOriz {
        objectName: "Riga"
        x: 40; y: 520; width: 320; height: 14
        clip: true
        impilato: true
        totaleFisso: 20
        values: [8, 4]
        numVisibile: [false, false]
        wedgeColors: ["#1f9d55", "#d9412b"]
        wedgeprefab: Template {
            objectName: "Barra"
            Sprite {
                width: parent ? parent.width : 0; height: parent ? parent.height : 0
                fillMethod: Sprite.Horizontal
                Label { width: 0; height: 0; wrap: false }
            }
        }
    }

    PieIstoGraphOriz {
        objectName: "RigheAffiancate"
        x: 40; y: 580; width: 280; height: 14
        spacing: 30
        values: [1, 3]
        numVisibile: [true, false]
        wedgeColors: ["#1d2cb2", "#e35d5b"]
        wedgeprefab: Template {
            objectName: "Barra"
            Sprite {
                width: parent ? parent.width : 0; height: parent ? parent.height : 0
                fillMethod: Sprite.Horizontal
                Label {
                    x: parent.width + 6; width: 40; height: parent.height
                    fontSize: 12
                    wrap: false
                    color: "#1b2a4a"
                }
            }
        }
    }
}
