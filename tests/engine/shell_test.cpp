#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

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
    int status = -1;
    QString errors;
};

Outcome runScript(const QTemporaryDir &dir, const QString &script)
{
    QFile file(dir.filePath("script.txt"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
    file.close();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    process.setProcessEnvironment(env);
    process.start(boravia(), { "--data-dir", dir.filePath("data"), "--script", file.fileName() });
    EXPECT_TRUE(process.waitForFinished(60000)) << "boravia did not finish";
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
             QString::fromLocal8Bit(process.readAllStandardError()) };
}

} // namespace

TEST(Shell, AScriptClicksThroughTheWindowAndSavesScreenshots)
{
    // given
    QTemporaryDir dir;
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
    ASSERT_EQ(first.size(), QSize(405, 720));
    ASSERT_EQ(second.size(), QSize(405, 720));
    // The start-up screen's white logo is on screen only after its first 1.3 s.
    const auto lightness = [](const QImage &image) {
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
    const Case cases[] = {
        { "frames 1\nclik Inizia\nquit\n", "line 2: unknown step: \"clik Inizia\"" },
        { "frames 2\nclick Nessuno\nquit\n", "no widget \"Nessuno\" in scene \"Startup\"" },
        { "wait soon\n", "line 1: wait needs a number" },
        { "frames 2\ntype Esci ciao\nquit\n", "is not on screen or not an input" },
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const Outcome run = runScript(dir, c.script);
        EXPECT_NE(run.status, 0) << c.script;
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
    }
}
