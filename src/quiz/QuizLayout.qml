pragma Singleton
import QtQuick

// The quiz screen's own proportions; its colours, font sizes and spacings are the Theme's.
QtObject {
    // How strongly a verdict colours a row: a pastel fill under a full-strength outline.
    readonly property real tint: 0.5
    readonly property real outline: 2.5

    // Sizes (layout pixels)
    readonly property real topBar: 104
    readonly property real bottomBar: 84
    readonly property real rowMin: 56
    readonly property real letterSize: 30
    readonly property real roundSize: 46
    readonly property real buttonHeight: 46
    readonly property real valueWidth: 90
    readonly property real boxButtonWidth: 110
    readonly property real boxButtonHeight: 46
    // Cancel's place right of the centre (OK moves as far left in the two-button layout).
    readonly property real boxButtonShift: 62
}
