// How the download pass tells its failures apart, from the real server on loopback into real
// files: only a full storage is called full storage, only a failed template copy a failed copy;
// a battery file already on the device is used, made again or left alone; a failed request's
// body is read before its outcome.
#include "BanksFixture.h"
#include "FaultyVfs.h"
#include "LogCapture.h"
#include "PassHarness.h"
#include "Synthetic.h"
#include "banks/BatteryRegistry.h"
#include "banks/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <httplib.h>
#include <thread>

using namespace banks;

namespace {

constexpr int questions = 25;
const QString id = QStringLiteral("9001");

class PassFaults : public BanksFixture {
protected:
    void SetUp() override
    {
        BanksFixture::SetUp();
        ASSERT_TRUE(serverData.isValid() && content.isValid());
        content::writeContentFolder(content::syntheticLibrary(questions), content.path());
        server = std::make_unique<ServerProcess>(serverData.path(), content.path());
        ASSERT_GT(server->port(), 0);
        pointAt(server->port());
    }
    void pointAt(int port)
    {
        config = core::Config::current();
        config.ServerHost = QStringLiteral("127.0.0.1:%1").arg(port);
        config.ParolaW = QStringLiteral("http://%1/APP_BORAVIA/scarica-batteria-boravia.php")
                             .arg(config.ServerHost);
        config.Parola = QString::fromUtf8(fixture::password());
    }

    // What one download of the synthetic battery left.
    struct Outcome {
        QStringList attentions;
        QStringList messages;
        bool barShown = false;
        bool listed = false;
        int rows = 0;
        QStringList files; // of the battery, side files included
    };
    Outcome download()
    {
        RecordingScreen screen;
        DownloadPass pass { network, config, screen };
        owner.start(pass.run({ id, QStringLiteral("Sintetico"), false, {}, {} }));
        runPass(scheduler, pass);
        Outcome o { screen.attentions, screen.messages, screen.shown.value("DownloadProgressBar"),
                    batteriaElencata(db(), id) };
        if (o.listed)
            o.rows = numeroDomande(id).value_or(-1);
        o.files = QDir(dataDir.path())
                      .entryList({ QStringLiteral("basedati_9001*") },
                                 QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        return o;
    }

    QTemporaryDir serverData;
    QTemporaryDir content;
    std::unique_ptr<ServerProcess> server;
    core::Config config;
    engine::QtNetwork network { { 5000, {} } };
    engine::Scheduler scheduler;
    StepOwner owner { scheduler };
};

TEST_F(PassFaults, OnlyAFullStorageIsCalledFullStorage)
{
    using Call = FaultyVfs::Call;
    const QByteArray log = "basedati_9001.db-wal";
    const QByteArray file = "basedati_9001.db";
    const struct {
        const char *what;
        FaultyVfs::Fault fault;
        QString message;
    } cases[] = {
        { "a write of the log fails",
          { log, Call::Write, SQLITE_IOERR_WRITE, EIO },
          texts::importazioneNonRiuscita },
        { "a write of the log finds the disk full",
          { log, Call::Write, SQLITE_IOERR_WRITE, ENOSPC },
          texts::memoriaPiena },
        { "the switch to the log finds the file locked",
          { file, Call::ExclusiveLock, SQLITE_BUSY, 0, 0 },
          texts::importazioneNonRiuscita },
        { "the switch back finds the file locked",
          { file, Call::ExclusiveLock, SQLITE_BUSY, 0, 1 },
          texts::importazioneNonRiuscita },
    };
    for (const auto &c : cases) {
        LogCapture lines;
        Outcome o;
        int failures = 0;
        {
            FaultyVfs vfs(c.fault);
            o = download();
            failures = vfs.failures();
        }
        EXPECT_GT(failures, 0) << c.what;
        // the message of what happened, once, the bar hidden
        EXPECT_EQ(o.attentions, QStringList { c.message }) << c.what;
        EXPECT_TRUE(o.messages.isEmpty()) << c.what;
        EXPECT_FALSE(o.barShown) << c.what;
        // the failure logged, and nothing of the battery left: the pass made its file
        EXPECT_FALSE(lines.lines().isEmpty()) << c.what;
        EXPECT_FALSE(o.listed) << c.what;
        EXPECT_EQ(o.files, QStringList {}) << c.what;
        EXPECT_EQ(CurrentBattery::load(), CurrentBattery {}) << c.what;
    }
}

TEST_F(PassFaults, ABatteryFileOnTheDeviceIsUsedMadeAgainOrLeftAlone)
{
    const QString path = fileBatteria(id);
    const QByteArray notADatabase = QByteArray("questo non è un database. ").repeated(200);
    const struct {
        const char *what;
        std::function<void()> make;
        bool imported; // else the file stays as it is, with the message that it cannot be opened
    } cases[] = {
        { "an empty file",
          [&] {
              QFile f(path);
              ASSERT_TRUE(f.open(QIODevice::WriteOnly));
          },
          true },
        { "a database without the question table",
          [&] { core::Connection::open(path).executeScript(QStringLiteral("CREATE TABLE x(a)")); },
          true },
        { "not a database",
          [&] {
              QFile f(path);
              ASSERT_TRUE(f.open(QIODevice::WriteOnly));
              f.write(notADatabase);
          },
          false },
        { "a folder in its place", [&] { ASSERT_TRUE(QDir().mkpath(path)); }, false },
    };
    for (const auto &c : cases) {
        // given the battery listed, its file as the case has it
        registraBatteria(db(), id, QStringLiteral("Sintetico"));
        c.make();

        const Outcome o = download();

        if (c.imported) {
            EXPECT_EQ(o.attentions, QStringList {}) << c.what;
            EXPECT_TRUE(o.listed) << c.what;
            EXPECT_EQ(o.rows, questions) << c.what;
            EXPECT_EQ(CurrentBattery::load().id, id) << c.what;
        } else {
            EXPECT_EQ(o.attentions, QStringList { texts::batteriaIlleggibile }) << c.what;
            EXPECT_FALSE(o.barShown) << c.what;
            EXPECT_TRUE(o.listed) << c.what;
            EXPECT_EQ(o.files, QStringList { QStringLiteral("basedati_9001.db") }) << c.what;
            QFile f(path);
            if (QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly)) {
                EXPECT_EQ(f.readAll(), notADatabase) << c.what;
            }
        }
        // back to no battery for the next case
        eliminaBatteria(db(), id, CurrentBattery::load());
        QDir(path).removeRecursively();
    }
}

TEST_F(PassFaults, OnlyAFailedTemplateCopyIsAFailedCopy)
{
    // given a template that cannot be read, and no file of the battery yet
    QTemporaryDir noTemplate;
    core::Basedati::setPackageFolder(noTemplate.path());

    const Outcome o = download();

    EXPECT_EQ(o.attentions, QStringList { texts::copiaNonRiuscita });
    EXPECT_FALSE(state->DatabaseNonCopiato);
    EXPECT_FALSE(o.barShown);
    EXPECT_FALSE(o.listed);
    EXPECT_EQ(o.files, QStringList {});
}

TEST_F(PassFaults, AFailedRequestsBodyIsDecodedBeforeItsOutcomeIsChecked)
{
    // given a server that answers every download with an error page in UTF-8
    httplib::Server failing;
    failing.Post("/APP_BORAVIA/scarica-batteria-boravia.php",
                 [](const httplib::Request &, httplib::Response &res) {
                     res.status = 500;
                     res.set_content("Servizio sospeso: è in manutenzione",
                                     "text/plain; charset=utf-8");
                 });
    failing.set_keep_alive_max_count(1); // no connection kept to wait for at the end
    const int port = failing.bind_to_any_port("127.0.0.1");
    std::thread serving([&failing] { failing.listen_after_bind(); });
    while (!failing.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    pointAt(port);
    LogCapture log;

    const Outcome o = download();
    failing.stop();
    serving.join();

    // then the retry's body is decoded, UTF-7 failing with its log line, before "Errore! "
    const qsizetype retried
        = log.lines().indexOf(QRegularExpression(QStringLiteral("ERRORE WWWForm: .*")));
    const qsizetype decoded = log.lines().indexOf(QStringLiteral("errore UTF7 concorso:9001"));
    EXPECT_GE(retried, 0);
    EXPECT_GT(decoded, retried);
    EXPECT_EQ(log.lines().count(QStringLiteral("errore UTF7 concorso:9001")), 1);
    ASSERT_EQ(o.messages.size(), 1);
    EXPECT_TRUE(o.messages[0].startsWith(texts::errore));
    EXPECT_FALSE(o.listed);
    EXPECT_EQ(o.files, QStringList {});
}

} // namespace
