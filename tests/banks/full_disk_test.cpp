// Downloads into a data folder on a small disk that fills up, from the real server on loopback:
// whichever step meets the full disk (the template copy, the switch to the write-ahead log, a
// slice, the final fold of the log, the registration, the preferences), the user reads the
// storage message and nothing is left: no file, no side file, no row, no current battery.
#include "BanksFixture.h"
#include "LogCapture.h"
#include "PassHarness.h"
#include "SmallVolume.h"
#include "Synthetic.h"
#include "banks/BatteryRegistry.h"
#include "banks/Texts.h"

#include <QDir>
#include <sqlite3.h>

using namespace banks;

namespace {

constexpr int questions = 400;
const QString id = QStringLiteral("9001");

class FullDisk : public BanksFixture {
protected:
    void SetUp() override
    {
        BanksFixture::SetUp();
        if (!volume.mounted())
            GTEST_SKIP() << volume.why().toStdString();
        engine::DataFolder::setPath(volume.path());
        openMain();
        ASSERT_TRUE(serverData.isValid() && content.isValid());
        content::writeContentFolder(content::syntheticLibrary(questions), content.path());
        server = std::make_unique<ServerProcess>(serverData.path(), content.path());
        ASSERT_GT(server->port(), 0);
        config = core::Config::current();
        config.ServerHost = QStringLiteral("127.0.0.1:%1").arg(server->port());
        config.ParolaW = QStringLiteral("http://%1/APP_BORAVIA/scarica-batteria-boravia.php")
                             .arg(config.ServerHost);
        config.Parola = QString::fromUtf8(fixture::password());
        // The preference files exist before the disk fills, as on any device in use.
        ASSERT_TRUE((CurrentBattery { "1011", "Vigili 2022" }.save()));
        registraBatteria(db(), QStringLiteral("1011"), QStringLiteral("Vigili 2022"));
        ASSERT_TRUE(apriBatteria(QStringLiteral("1011")));
    }

    // What one download left, with `free` bytes of room when it started.
    struct Outcome {
        QStringList attentions;
        QList<double> bars;
        bool listed = false;
        int rows = 0;
        QStringList files; // of the battery, side and aside files included
        CurrentBattery current;
    };
    Outcome downloadWith(qint64 free)
    {
        volume.fill(free);
        RecordingScreen screen;
        DownloadPass pass { network, config, screen };
        owner.start(pass.run({ id, QStringLiteral("Sintetico"), false, {}, {} }));
        runPass(scheduler, pass);
        volume.release();

        Outcome o { screen.attentions, screen.bars, batteriaElencata(db(), id) };
        if (o.listed)
            o.rows = numeroDomande(id).value_or(-1);
        o.files = QDir(volume.path()).entryList({ QStringLiteral("basedati_9001*") }, QDir::Files);
        o.current = CurrentBattery::load();
        // back to the device as it was, for the next amount of room
        if (o.listed)
            eliminaBatteria(db(), id, o.current);
        (CurrentBattery { "1011", "Vigili 2022" }).save();
        return o;
    }

    SmallVolume volume { 6 * 1024 * 1024 };
    QTemporaryDir serverData;
    QTemporaryDir content;
    std::unique_ptr<ServerProcess> server;
    core::Config config;
    engine::QtNetwork network { { 5000, {} } };
    engine::Scheduler scheduler;
    StepOwner owner { scheduler };
};

TEST_F(FullDisk, EveryStepThatMeetsAFullDiskShowsTheMessageAndLeavesNothing)
{
    // Where the room runs out, by the bar's last value before the message.
    enum Where { Copy, BeforeTheFirstSlice, DuringTheSlices, AfterTheLastSlice, Nowhere };
    QMap<Where, int> seen;
    QList<qint64> rooms;
    for (qint64 kb = 100; kb <= 200; kb += 4)
        rooms.append(kb * 1024);
    for (qint64 kb = 256; kb <= 3584; kb += 128)
        rooms.append(kb * 1024);

    // One download with `room` bytes free, checked; true when it fitted.
    const auto downloadChecked = [&](qint64 room) {
        const Outcome o = downloadWith(room);
        const std::string at = std::to_string(room / 1024) + " KiB free";
        if (o.attentions.isEmpty()) {
            // enough room: the whole battery, listed, current, its file alone
            EXPECT_TRUE(o.listed) << at;
            EXPECT_EQ(o.rows, questions) << at;
            EXPECT_EQ(o.files, QStringList { QStringLiteral("basedati_9001.db") }) << at;
            EXPECT_EQ(o.current.id, id) << at;
            ++seen[Nowhere];
            return true;
        }
        // the storage message, and nothing of the battery anywhere
        EXPECT_EQ(o.attentions.size(), 1) << at;
        EXPECT_TRUE(o.attentions[0] == texts::memoriaPiena
                    || o.attentions[0] == texts::copiaNonRiuscita)
            << at << ": " << o.attentions[0].toStdString();
        EXPECT_FALSE(o.listed) << at;
        EXPECT_EQ(o.files, QStringList {}) << at;
        EXPECT_EQ(o.current, (CurrentBattery { "1011", "Vigili 2022" })) << at;
        const double reached = o.bars.size() > 1 ? o.bars[o.bars.size() - 2] : 0.0;
        const Where where = o.attentions[0] == texts::copiaNonRiuscita ? Copy
            : reached == 0.0                                           ? BeforeTheFirstSlice
            : reached < 1.0                                            ? DuringTheSlices
                                                                       : AfterTheLastSlice;
        ++seen[where];
        return false;
    };
    qint64 lastShort = 0;
    qint64 firstFit = 0;
    for (const qint64 room : rooms) {
        if (!downloadChecked(room))
            lastShort = room;
        else if (firstFit == 0)
            firstFit = room;
    }
    // page by page below the first room that fitted: the last steps (the fold of the log, the
    // registration, the preferences) need only a few pages each
    ASSERT_GT(firstFit, lastShort);
    for (qint64 room = lastShort + 4096; room < firstFit; room += 4096)
        downloadChecked(room);

    // the room swept over every step of the import, and the last amount was enough
    for (const Where where : { Copy, BeforeTheFirstSlice, DuringTheSlices, AfterTheLastSlice })
        EXPECT_GT(seen.value(where), 0) << "no full disk at step " << int(where);
    EXPECT_GT(seen.value(Nowhere), 0);
    // and the battery that was on the device before is whole
    EXPECT_TRUE(batteriaElencata(db(), QStringLiteral("1011")));
    auto other = apriBatteria(QStringLiteral("1011"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other
                  ->query<core::IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM "
                                                           "pragma_integrity_check() WHERE "
                                                           "integrity_check = 'ok'"))
                  .first()
                  .Count,
              1);
}

// SQL function riempi_disco(): takes the test volume's last free byte, from inside a statement.
SmallVolume *volumeToFill = nullptr;
int addFillFunction(sqlite3 *db, char **, const void *)
{
    // The main file keeps its journal between transactions: a commit then needs no new room,
    // and the room the disk has left after the registration is the room it had in the trigger.
    const char *name = sqlite3_db_filename(db, "main");
    if (name && QByteArray(name).endsWith("/basedati.db"))
        sqlite3_exec(db, "PRAGMA journal_mode = PERSIST", nullptr, nullptr, nullptr);
    return sqlite3_create_function(
        db, "riempi_disco", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context *context, int, sqlite3_value **) {
            if (volumeToFill)
                volumeToFill->fill();
            sqlite3_result_null(context);
        },
        nullptr, nullptr);
}

TEST_F(FullDisk, TheRegistrationAndThePreferencesMeetingAFullDiskLeaveNothing)
{
    // The disk fills up at the moment the battery is listed: before its row goes in (the
    // registration fails), or right after (the registration lasts, the current battery cannot be
    // stored).
    const struct {
        const char *when;
        const char *trigger;
        bool preferencesFail; // the registration itself needs no new room
    } cases[] = {
        { "registration", "BEFORE", false },
        { "preferences", "AFTER", true },
    };
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(addFillFunction));
    volumeToFill = &volume;
    for (const auto &c : cases) {
        openMain();
        db().executeScript(QStringLiteral("CREATE TRIGGER riempi %1 INSERT ON SCARICATI WHEN "
                                          "NEW.id_concorso = '9001' BEGIN SELECT riempi_disco(); "
                                          "END;")
                               .arg(QLatin1String(c.trigger)));
        if (c.preferencesFail) {
            // the journal, kept, grows to what a registration needs
            registraBatteria(db(), QStringLiteral("9002"), QStringLiteral("x"));
            rimuoviRegistrazione(db(), QStringLiteral("9002"));
        }
        LogCapture log;

        const Outcome o = downloadWith(1024 * 1024 * 1024);

        bool preferencesFailed = false;
        for (const QString &line : log.lines())
            preferencesFailed
                = preferencesFailed || line.startsWith(QStringLiteral("Preference file"));
        EXPECT_EQ(preferencesFailed, c.preferencesFail) << c.when;

        EXPECT_EQ(o.attentions, QStringList { texts::memoriaPiena }) << c.when;
        EXPECT_FALSE(o.listed) << c.when;
        EXPECT_EQ(o.files, QStringList {}) << c.when;
        EXPECT_EQ(o.current, (CurrentBattery { "1011", "Vigili 2022" })) << c.when;
        db().executeScript(QStringLiteral("DROP TRIGGER riempi"));
    }
    volumeToFill = nullptr;
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(addFillFunction));
}

} // namespace
