pragma Singleton
import QtQuick

// Every colour, font size and spacing of the quiz menu, in one place.
QtObject {
    // Text
    readonly property color ink: "#1b2a4a"
    readonly property color inkSoft: "#4a5670"
    readonly property color inkFaint: "#8a94a6"
    readonly property color onDark: "#ffffff"
    readonly property color onDarkSoft: "#d8dde6"
    readonly property color label: "#ffc870"

    // Surfaces
    readonly property color vignette: "#66000000"
    readonly property color clear: "#00000000"
    readonly property color glass: "#a6120d0a"
    readonly property color glassBorder: "#40ffffff"
    readonly property color tile: "#e61a2233"
    readonly property color tileBorder: "#59ffffff"
    readonly property color cover: "#99000000"
    readonly property color busyCover: "#73000000"
    readonly property color card: "#ffffff"
    readonly property color rowFill: "#f2f5fa"
    readonly property color rowBorder: "#dde3ee"
    // A subject row's background at rest; the ticked look is the controller's.
    readonly property color rowIdle: "#96ffffff"
    readonly property color divider: "#e3e7ee"
    readonly property color closeFill: "#eef1f6"
    readonly property color helpFill: "#e6ebf3"
    readonly property color notice: "#fff4dd"
    readonly property color noticeInk: "#8a5a00"

    // Accents
    readonly property color primary: "#1d2cb2"
    readonly property color exam: "#d2452f"
    readonly property color reading: "#0f7c8c"
    readonly property color group: "#17a566"
    readonly property color toggle: "#17a566"
    readonly property color boxOk: "#1d2cb2"
    readonly property color boxCancel: "#000000"
    readonly property color boxText: "#000000"

    // The mastery levels, as the counters show them.
    readonly property color levelTodo: "#8a94a6"
    readonly property color levelWrong: "#d9412b"
    readonly property color levelOnce: "#f2a31b"
    readonly property color levelTwice: "#8cc63f"
    readonly property color levelThrice: "#1f9d55"
    readonly property color levelFavourite: "#e8b400"
    readonly property color levelAll: "#1d2cb2"

    // The statistics of a subject row.
    readonly property color barTrack: "#e3e7ee"
    readonly property color barRight: "#1f9d55"
    readonly property color barWrong: "#d9412b"

    // Font sizes
    readonly property real fontHuge: 24
    readonly property real fontTitle: 21
    readonly property real fontLarge: 18
    readonly property real fontBody: 16
    readonly property real fontSmall: 14
    readonly property real fontTiny: 12

    // Spacing and sizes
    readonly property real margin: 18
    readonly property real gap: 12
    readonly property real smallGap: 6
    readonly property real cardPadding: 20
    readonly property real maxContentWidth: 460
    readonly property real radius: 18
    readonly property real buttonHeight: 52
    readonly property real rowHeight: 50
    readonly property real subjectRowHeight: 62
    readonly property real subjectRowStatHeight: 104
    readonly property real iconSize: 36
    readonly property real helpSize: 32
}
