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
        QStringLiteral("Plain-text steps to run: click PATH, type PATH TEXT, back, wait SECONDS, "
                       "frames N, screenshot FILE, quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("Window size in pixels, default 405x720."),
                                  QStringLiteral("WxH"));
    parser.addOptions({ dataDir, config, script, size });

    ShellOptions options;
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        parser.showHelp(0);
    }
    options.dataDir = parser.value(dataDir);
    options.configFile = parser.value(config);
    options.scriptFile = parser.value(script);
    if (parser.isSet(size)) {
        const auto match
            = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(parser.value(size));
        if (!match.hasMatch() || match.captured(1).toInt() < 90 || match.captured(2).toInt() < 160)
            options.error = QStringLiteral("--size wants WIDTHxHEIGHT, e.g. 405x720");
        else
            options.windowSize = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    return options;
}
