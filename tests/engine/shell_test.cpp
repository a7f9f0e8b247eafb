/*
 * Runs the built boravia program as a separate process on a small script and judges it from
 * outside, by its exit status, its error output and the files it leaves. One helper finds the
 * program; another writes the script, starts the program and returns an Outcome. Script, data
 * folder, screenshots and dump all lie in the test's temporary folder, which therefore has to
 * outlive the checks.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A folder given in BORAVIA_BIN_DIR wins, and an empty value counts as unset. The fallback reads
// /proc, so it needs Linux.
QString boravia()
{
    const QByteArray bin = qgetenv("BORAVIA_BIN_DIR");
    if (!bin.isEmpty())
        return QString::fromLocal8Bit(bin) + QStringLiteral("/boravia");
    // Next to the tests' folder otherwise: build/tests/x -> build/bin/boravia.
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    return QString::fromStdString((self.parent_path().parent_path() / "bin" / "boravia").string());
}

struct Outcome {
    // Also the value for a process that did not exit normally; a real Linux exit code lies in 0 to
    // 255, so the two cannot be confused.
    int status = -1;
    QString errors;
};

// Uses EXPECT rather than ASSERT because the fatal macros only work in functions that return void.
Outcome runScript(const QTemporaryDir &dir, const QString &script, const QStringList &extra = {})
{
    QFile file(dir.filePath("script.txt"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
    // Closing flushes the buffered text, so the child process reads the whole script.
    file.close();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These two settings let the program run without a display or a graphics card.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    process.setProcessEnvironment(env);
    process.start(boravia(),
                  QStringList { "--data-dir", dir.filePath("data"), "--script", file.fileName() }
                      + extra);
    EXPECT_TRUE(process.waitForFinished(60000)) << "boravia did not finish";
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
             QString::fromLocal8Bit(process.readAllStandardError()) };
}

} // namespace

TEST(Shell, AScriptClicksThroughTheWindowAndSavesScreenshots)
{
    // given
    QTemporaryDir dir;
    // The first picture is taken after three frames, the second after a further 1.5 s, which is
    // past the moment the logo appears.
    const QString before = dir.filePath("before.png"), after = dir.filePath("after.png");
    // when
    const Outcome run
        = runScript(dir,
                    QStringLiteral("# smoke run\nframes 3\nscreenshot %1\nclick Esci\n"
                                   "wait 1.5\nscreenshot %2\nquit\n")
                        .arg(before, after));
    // then
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    const QImage first(before), second(after);
    // A missing or unreadable picture has another size and stops the test here, before pixels are
    // read at fixed positions.
    ASSERT_EQ(first.size(), QSize(405, 720));
    ASSERT_EQ(second.size(), QSize(405, 720));
    // The start-up screen's white logo is on screen only after its first 1.3 s.
    const auto lightness = [](const QImage &image) {
        // Averages the lightness (0 to 255) of every second pixel in each direction over the
        // middle of the picture: 70 rows of 143 columns, 10010 samples. The count rises in the
        // inner loop's header.
        long sum = 0, count = 0;
        for (int y = 220; y < 360; y += 2)
            for (int x = 60; x < 345; x += 2, ++count)
                sum += image.pixelColor(x, y).lightness();
        return double(sum) / count;
    };
    EXPECT_GT(lightness(second), lightness(first) + 15);
    // and the diagnostic log went to the data folder
    QFile log(dir.filePath("data/boravia.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("boravia.scene: Scene Startup loaded"));
}

TEST(Shell, AWrongScriptStopsWithAClearMessageAndAFailureStatus)
{
    struct Case {
        const char *script;
        const char *message;
    };
    // Some rows fail on the wording of a step and name its line, counted from 1; others fail on a
    // widget of the running scene and name the widget or the scene.
    const Case cases[] = {
        { "frames 1\nclik Inizia\nquit\n", "line 2: unknown step: \"clik Inizia\"" },
        { "frames 2\nclick Nessuno\nquit\n", "no widget \"Nessuno\" in scene \"Startup\"" },
        { "wait soon\n", "line 1: wait needs a number" },
        { "frames 2\ntype Esci ciao\nquit\n", "is not on screen or not an input" },
        { "frames 2\nclear Esci\nquit\n", "is not on screen or not an input" },
        { "dump\n", "line 1: dump needs an argument" },
        { "frames 2\nclick Presenta/Nessuno\nquit\n", "no widget \"Presenta/Nessuno\"" },
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const Outcome run = runScript(dir, c.script);
        // A crash would give -1 and pass this check too, so the message below is what shows that
        // the program stopped on the script's error.
        EXPECT_NE(run.status, 0) << c.script;
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
    }
}

TEST(Shell, AScriptReachesWidgetsByDescendantPathsEmptiesAnInputAndDumpsTheScene)
{
    // given the main screen on a tall phone, with the contact window open
    QTemporaryDir dir;
    const QString dump = dir.filePath("main.json");
    // The long wait outlasts the start-up screen, since the click needs the main screen. The next
    // one gives the contact window time to open before typing starts.
    const Outcome run
        = runScript(dir,
                    QStringLiteral("wait 5.5\nclick Messaggio\nwait 0.6\n"
                                   "type MessageMessaggio/TxtMessaggio ciao a tutti\n"
                                   "clear MessageMessaggio/TxtMessaggio\n"
                                   "type MessageMessaggio/TxtMessaggio buongiorno\ndump %1\nquit\n")
                        .arg(dump),
                    { "--size", "360x780" });
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();

    // then the dump lists the named widgets with what a check needs
    QFile file(dump);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray widgets = QJsonDocument::fromJson(file.readAll()).array();
    // Looking up a path that is not in the dump yields an empty object, whose text reads as empty
    // and whose flags read as false.
    QHash<QString, QJsonObject> byPath;
    for (const QJsonValue &widget : widgets)
        byPath.insert(widget[QStringLiteral("path")].toString(), widget.toObject());
    // The script left out the middle step Corpo, while the dump gives the full path; finding the
    // typed text here shows that the short path reached this widget.
    const QJsonObject input = byPath.value("MessageMessaggio/Corpo/TxtMessaggio");
    EXPECT_EQ(input["kind"].toString(), "Input");
    EXPECT_EQ(input["text"].toString(), "buongiorno"); // emptied before the second typing
    EXPECT_TRUE(input["shown"].toBool());
    EXPECT_TRUE(input["enabled"].toBool());
    EXPECT_EQ(byPath.value("MessageMessaggio")["kind"].toString(), "Window");
    const QJsonObject heading = byPath.value("MessageMessaggio/Corpo/Intestazione");
    EXPECT_EQ(heading["kind"].toString(), "Label");
    EXPECT_FALSE(heading["overflows"].toBool());
    EXPECT_TRUE(heading.contains("colour"));
    const QJsonObject box = byPath.value("MessageMessaggio")["rect"].toObject();
    EXPECT_GE(box["x"].toDouble(), 0);
    // The right edge stays within the 360 of the window width asked for with --size.
    EXPECT_LE(box["x"].toDouble() + box["width"].toDouble(), 360);
    EXPECT_GT(box["height"].toDouble(), 0);
    EXPECT_FALSE(byPath.value("MessageBox")["shown"].toBool());
    EXPECT_TRUE(byPath.contains("RiquadroBatteria/LabelBatteriaSelezionata"));
}
