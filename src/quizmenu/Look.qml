pragma Singleton
import QtQuick
import Boravia.Presentation

// Every colour, font size and spacing of the quiz menu, in one place: the application's
// theme where it has the value, the menu's own values (the levels' colours, the exam and
// reading accents, the row and window sizes) beside it.
QtObject {
    // Text
    readonly property color ink: Theme.ink
    readonly property color inkSoft: Theme.inkSoft
    readonly property color inkFaint: Theme.inkMuted
    readonly property color onDark: Theme.onDark
    readonly property color onDarkSoft: Theme.onDarkSoft
    readonly property color label: Theme.highlight

    // Surfaces
    readonly property color vignette: Theme.veil
    readonly property color clear: Theme.transparent
    readonly property color glass: Theme.glass
    readonly property color glassBorder: Theme.glassEdge
    readonly property color tile: Theme.glassButtonDeep
    readonly property color tileBorder: Theme.glassEdgeStrong
    readonly property color cover: Theme.scrim
    readonly property color busyCover: Theme.shade
    readonly property color card: Theme.surface
    readonly property color rowFill: Theme.surfaceSunken
    readonly property color rowBorder: Theme.border
    // A subject row's background at rest; the ticked look is the controller's.
    readonly property color rowIdle: "#96ffffff"
    readonly property color divider: Theme.hairline
    readonly property color closeFill: Theme.control
    readonly property color helpFill: Theme.accentTint
    readonly property color helpBorder: Theme.borderStrong
    readonly property color notice: "#fff4dd"
    readonly property color noticeInk: "#8a5a00"

    // Accents
    readonly property color primary: Theme.accent
    readonly property color exam: "#d2452f"
    readonly property color reading: "#0f7c8c"
    readonly property color group: Theme.success
    readonly property color toggle: Theme.success
    readonly property color boxOk: Theme.accent
    readonly property color boxCancel: Theme.inkDark
    readonly property color boxText: Theme.inkDark

    // The mastery levels, as the counters show them.
    readonly property color levelTodo: Theme.inkMuted
    readonly property color levelWrong: "#d9412b"
    readonly property color levelOnce: "#f2a31b"
    readonly property color levelTwice: "#8cc63f"
    readonly property color levelThrice: "#1f9d55"
    readonly property color levelFavourite: "#e8b400"
    readonly property color levelAll: Theme.accent
    // The questions not yet done, in the statistics' pie.
    readonly property color pieTodo: "#dfe4ec"
    readonly property color danger: Theme.danger

    // The statistics of a subject row.
    readonly property color barTrack: Theme.hairline
    readonly property color barRight: "#1f9d55"
    readonly property color barWrong: "#d9412b"

    // Font sizes
    readonly property real fontTitle: Theme.fontTitle
    readonly property real fontLarge: Theme.fontEmphasis
    readonly property real fontBody: Theme.fontBodyLarge
    readonly property real fontSmall: Theme.fontNote
    readonly property real fontTiny: Theme.fontCaption
    readonly property real fontMicro: 11

    // Spacing and sizes
    readonly property real margin: Theme.spaceL
    readonly property real gap: Theme.spaceM
    readonly property real smallGap: 6
    readonly property real cardPadding: 20
    readonly property real maxContentWidth: 460
    readonly property real radius: 18
    readonly property real buttonHeight: Theme.buttonHeight
    readonly property real rowHeight: 50
    readonly property real subjectRowHeight: 62
    readonly property real subjectRowStatHeight: 104
    readonly property real subjectBarHeight: 10
    readonly property real iconSize: 36
    readonly property real helpSize: 32

    // The statistics window.
    readonly property real statHeight: 640
    readonly property real statHelpSize: 26
    readonly property real pieSize: 140
    readonly property real legendRowHeight: 26
    readonly property real tileHeight: 58
    readonly property real simulationsHeight: 196
    readonly property real scoreHeight: 16
    readonly property real statBarWidth: 14
    readonly property real slotLabelWidth: 30
    readonly property real statButtonHeight: 46
}
