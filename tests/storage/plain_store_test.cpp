/*
 * Checks that the plain key-value store keeps its values in its file and gives the caller's
 * default when it cannot supply one. Values go in through one store and are often read through a
 * second one on the same path, which shows what reached the disk and not just what the first
 * object remembers. The remaining tests damage the file, block its path or fill its volume, then
 * check that earlier values are still there or that the store can start afresh.
 */
#include "SmallVolume.h"
#include "engine/storage/PlainStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using engine::PlainStore;

namespace {

class PlainStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The initializer calls `dir`, so `dir` must stay declared above it: members are initialized
    // in declaration order.
    QString file = dir.filePath(QStringLiteral("preferences.json"));

    // Puts bytes in the file without going through a store. The file is closed on return, so the
    // bytes are on disk before a store reads them. A failed ASSERT leaves only this helper, not
    // the calling test.
    void writeRaw(const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(PlainStoreTest, ValuesSurviveInANewStoreOnTheSameFile)
{
    {
        PlainStore store(file);
        EXPECT_TRUE(store.setInt(QStringLiteral("TempoQuiz"), 45));
        EXPECT_TRUE(store.setFloat(QStringLiteral("PuntiQuiz"), 0.1f));
        EXPECT_TRUE(store.setString(QStringLiteral("Last_Des_Concorso"),
                                    QStringLiteral("Città — 東京 \U0001F600")));
    }
    const PlainStore reopened(file);
    // The default of 60 differs from the stored 45, so a lost value cannot pass for a stored one.
    EXPECT_EQ(reopened.getInt(QStringLiteral("TempoQuiz"), 60), 45);
    // Exact equality is intended: 0.1 has no exact binary form, so the stored text must carry
    // enough digits to give back the same float.
    EXPECT_EQ(reopened.getFloat(QStringLiteral("PuntiQuiz")), 0.1f);
    EXPECT_EQ(reopened.getString(QStringLiteral("Last_Des_Concorso")),
              QStringLiteral("Città — 東京 \U0001F600"));
}

TEST_F(PlainStoreTest, MissingKeyOrOtherTypeReadsAsTheDefault)
{
    PlainStore store(file);
    EXPECT_EQ(store.getInt(QStringLiteral("never"), 7), 7);
    store.setString(QStringLiteral("k"), QStringLiteral("12"));
    // The text "12" would convert to a number, but the stored type decides: the result is the
    // default 3, not 12.
    EXPECT_EQ(store.getInt(QStringLiteral("k"), 3), 3);
    EXPECT_EQ(store.getFloat(QStringLiteral("k"), 1.5f), 1.5f);
    store.setInt(QStringLiteral("n"), 1);
    EXPECT_EQ(store.getString(QStringLiteral("n"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_TRUE(store.deleteKey(QStringLiteral("n")));
    EXPECT_FALSE(store.hasKey(QStringLiteral("n")));
}

TEST_F(PlainStoreTest, CorruptFileReadsAsDefaultsAndIsRewrittenCleanlyKeepingTheOldAside)
{
    // Valid JSON up to the point where it is cut, in the middle of a member name, as a partial
    // write would leave it.
    const QByteArray garbage = "{\"TempoQuiz\": {\"type\": \"int\", \"val";
    writeRaw(garbage);
    PlainStore store(file);
    EXPECT_EQ(store.getInt(QStringLiteral("TempoQuiz"), 60), 60);

    ASSERT_TRUE(store.setInt(QStringLiteral("DomandeQuiz"), 30));
    EXPECT_EQ(store.getInt(QStringLiteral("DomandeQuiz")), 30);
    QFile aside(file + QStringLiteral(".corrupt"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // The damaged bytes must be kept unchanged, not just some file under that name.
    EXPECT_EQ(aside.readAll(), garbage);
    // The rewritten file parses: a second value joins the first.
    ASSERT_TRUE(store.setInt(QStringLiteral("TempoQuiz"), 20));
    EXPECT_EQ(PlainStore(file).getInt(QStringLiteral("DomandeQuiz")), 30);
}

TEST_F(PlainStoreTest, FailedWriteKeepsTheStoredValues)
{
    PlainStore store(file);
    ASSERT_TRUE(store.setInt(QStringLiteral("TempoQuiz"), 45));
    // A folder where the file should be: the rename over it fails.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    // The inner folder keeps `blocked` from being empty, so removing it as an empty directory
    // would not clear the way either.
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
    EXPECT_FALSE(PlainStore(blocked).setInt(QStringLiteral("x"), 1));
    // A data folder that cannot be created at all (a file stands in its way).
    EXPECT_FALSE(
        PlainStore(file + QStringLiteral("/sub/preferences.json")).setInt(QStringLiteral("x"), 1));
    EXPECT_EQ(store.getInt(QStringLiteral("TempoQuiz")), 45);
}

TEST(PlainStoreOnAFullDisk, EveryStoredValueSurvivesAWriteThatFindsNoRoom)
{
    // given a store holding the current battery and the template version, on a disk that fills up
    SmallVolume volume(64 * 1024);
    if (!volume.mounted())
        GTEST_SKIP() << volume.why().toStdString();
    PlainStore store(volume.filePath(QStringLiteral("preferences.json")));
    ASSERT_TRUE(store.setInt(QStringLiteral("LastDbVer"), 1));
    ASSERT_TRUE(store.setString(QStringLiteral("Last_Id_Concorso"), QStringLiteral("1011")));
    volume.fill();

    // when a larger value is written
    EXPECT_FALSE(
        store.setString(QStringLiteral("Last_Des_Concorso"), QString(400, QLatin1Char('d'))));
    // Deleting makes the content shorter but is still a write, so it too must report failure and
    // leave the key in place.
    EXPECT_FALSE(store.deleteKey(QStringLiteral("Last_Id_Concorso")));

    // then what was stored reads as before, in a new store too, and nothing is left beside it
    const PlainStore again(store.filePath());
    // Read through `again`, so these values come from the file and not from anything `store` may
    // hold in memory.
    EXPECT_EQ(again.getInt(QStringLiteral("LastDbVer")), 1);
    EXPECT_EQ(again.getString(QStringLiteral("Last_Id_Concorso")), QStringLiteral("1011"));
    EXPECT_FALSE(again.hasKey(QStringLiteral("Last_Des_Concorso")));
    EXPECT_EQ(QDir(volume.path()).entryList(QDir::Files),
              (QStringList { SmallVolume::fillerName, QStringLiteral("preferences.json") }));
}

} // namespace
