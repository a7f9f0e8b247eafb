/*
 * Turns the argument list into plain option values without acting on them, apart from help.
 * Options not given stay empty, except the window size, which keeps its default. A wrong command
 * line comes back as error text rather than ending the process, so callers must look at that
 * before using the rest.
 */
#include "ShellOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>

ShellOptions ShellOptions::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Boravia: quiz per concorsi pubblici"));
    parser.addHelpOption();
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Folder of the application's data (databases, preferences, logs)."),
        QStringLiteral("DIR"));
    const QCommandLineOption config(
        QStringLiteral("config"),
        QStringLiteral("INI file whose keys override the packaged configuration."),
        QStringLiteral("FILE"));
    const QCommandLineOption script(
        QStringLiteral("script"),
        QStringLiteral(
            "Plain-text steps to run, one a line: click PATH, type PATH TEXT, clear PATH, "
            "back, wait SECONDS, until PATH SECONDS, frames N, screenshot FILE, dump FILE, "
            "quit. A PATH is names joined by '/', each found anywhere below the one before."),
        QStringLiteral("FILE"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("Window size in pixels, default 405x720 (the "
                                                 "layouts' 9:16; 360x780 is a tall phone)."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption templates(
        QStringLiteral("templates"),
        QStringLiteral("Folder holding the template database (basedati.db) that the data folder "
                       "is provisioned from, in place of the packaged one: a catalogue of one's "
                       "own, as the benchmarks build from generated content."),
        QStringLiteral("DIR"));
    const QCommandLineOption frameLog(
        QStringLiteral("frame-log"),
        QStringLiteral("Writes each frame's interval, engine cost and resident memory, each "
                       "drawing's time and the script's steps to FILE at exit (benchmarks)."),
        QStringLiteral("FILE"));
    // An option missing from this list would be refused as unknown by parse().
    parser.addOptions({ dataDir, config, script, size, templates, frameLog });

    ShellOptions options;
    // parse() rather than process(), which would print the message and exit by itself. The first
    // argument is taken as the program's name and skipped.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    // parse() only records the help option. showHelp() prints the text and ends the process, so
    // nothing below runs.
    if (parser.isSet(QStringLiteral("help"))) {
        parser.showHelp(0);
    }
    options.dataDir = parser.value(dataDir);
    options.configFile = parser.value(config);
    options.scriptFile = parser.value(script);
    options.templateDir = parser.value(templates);
    options.frameLog = parser.value(frameLog);
    if (parser.isSet(size)) {
        // The anchors refuse anything around the two numbers, such as "405x720px" or a minus sign.
        const auto match
            = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(parser.value(size));
        // The smallest window is 90x160, in the default's 9:16 shape. A number too large for an
        // int converts to 0 and is refused here as well.
        if (!match.hasMatch() || match.captured(1).toInt() < 90 || match.captured(2).toInt() < 160)
            options.error = QStringLiteral("--size wants WIDTHxHEIGHT, e.g. 405x720");
        else
            options.windowSize = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    return options;
}
