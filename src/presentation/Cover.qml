import Boravia.Ui
import Boravia.Presentation

// The dimmed cover laid behind a dialog: it catches every tap meant for what lies under it.
// It reaches well past its parent so that a window's opening scale never uncovers the edges.
Sprite {
    readonly property real reach: 400
    readonly property bool beyondScreen: true
    color: Theme.scrim
    catchesTouches: true
    x: -reach - (parent ? parent.x : 0)
    y: -reach - (parent ? parent.y : 0)
    width: (parent && parent.parent ? parent.parent.width : 400) + 2 * reach
    height: (parent && parent.parent ? parent.parent.height : 800) + 2 * reach
}
