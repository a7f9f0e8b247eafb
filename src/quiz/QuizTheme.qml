pragma Singleton
import QtQuick

// The quiz screen's colours, font sizes and spacings, in one place.
QtObject {
    // Colours
    readonly property color ink: "#1b2a4a"
    readonly property color inkSoft: "#4a5670"
    readonly property color onDark: "#ffffff"
    readonly property color onDarkSoft: "#d0c8bd"
    readonly property color caption: "#ffc870"
    readonly property color bar: "#b3120d0a"
    readonly property color barBorder: "#40ffffff"
    readonly property color sheet: "#eef1f6"
    readonly property color card: "#ffffff"
    readonly property color rowBorder: "#261b2a4a"
    readonly property color badge: "#dfe5ef"
    readonly property color shade: "#99000000"
    readonly property color vignette: "#66000000"
    readonly property color clear: "#00000000"
    readonly property color roundButton: "#d91a2233"
    readonly property color roundButtonBorder: "#66ffffff"
    readonly property color primary: "#17a566"
    readonly property color secondary: "#8a94a6"
    readonly property color timer: "#e6a02626"
    readonly property color right: "#1f9d55"
    readonly property color wrong: "#d64545"
    readonly property color recorded: "#5b6478"
    readonly property color hint: "#c0392b"
    readonly property color scrollBar: "#661b2a4a"
    readonly property color divider: "#e3e7ee"
    // The message box's own colours, which its closing step restores.
    readonly property color boxCard: "#ffffff"
    readonly property color boxText: "#000000"
    readonly property color boxButton: "#000000"

    // How strongly a row's verdict colour tints it: pastel fills, full-strength outlines.
    readonly property real tint: 0.5

    // Font sizes (layout pixels)
    readonly property real fontQuestion: 19
    readonly property real fontAnswer: 17
    readonly property real fontLetter: 15
    readonly property real fontValue: 22
    readonly property real fontCaption: 11
    readonly property real fontMark: 15
    readonly property real fontButton: 12
    readonly property real fontNext: 19
    readonly property real fontTitle: 21
    readonly property real fontBody: 16
    readonly property real fontSmall: 14
    readonly property real fontHint: 14
    readonly property real fontBoxButton: 18
    readonly property real fontClose: 20

    // Spacings and sizes (layout pixels)
    readonly property real margin: 12
    readonly property real gap: 10
    readonly property real rowPad: 14
    readonly property real rowMin: 56
    readonly property real letterSize: 30
    readonly property real radius: 16
    readonly property real sheetRadius: 20
    readonly property real outline: 2.5
    readonly property real topBar: 104
    readonly property real bottomBar: 84
    readonly property real roundSize: 46
    readonly property real cardPad: 22
    readonly property real buttonHeight: 46
    readonly property real valueWidth: 90
    readonly property real boxButtonWidth: 110
    readonly property real boxButtonHeight: 46
    // Cancel's place right of the centre (OK moves as far left in the two-button layout).
    readonly property real boxButtonShift: 62
}
