/*
 * Exercises writing a file through a temporary neighbour that takes the final name at the end,
 * with plain calls and with AsideFile held directly. The tests share one pattern: put known
 * content under a name, attempt a replacement, then check both the content under that name and,
 * where leftovers matter, the listing of the folder. Failures are provoked by a path that cannot
 * exist, a small volume filled to the brim and a limit on file size. Folders are temporary and
 * belong to a single test, so an exact listing can be compared.
 */
#include "SmallVolume.h"
#include "engine/storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    // The result of opening is not checked: a file that is missing reads as empty, which differs
    // from the non-empty contents expected below.
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.json"));
    // The lengths matter: writing "second" over this text in place, without truncating, would read
    // back as "second and longer".
    ASSERT_TRUE(engine::writeFileAtomically(path, "first, and longer"));
    ASSERT_TRUE(engine::writeFileAtomically(path, "second"));
    EXPECT_EQ(contentOf(path), "second");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("a.json") });
}

TEST(AtomicFile, FailedWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.json"));
    ASSERT_TRUE(engine::writeFileAtomically(path, "kept"));
    // A path below a regular file cannot be created.
    QString error;
    EXPECT_FALSE(engine::writeFileAtomically(path + QStringLiteral("/below"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contentOf(path), "kept");
}

TEST(AtomicFile, ReplaceFileRenamesOverAnExistingFile)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("new"));
    const QString to = dir.filePath(QStringLiteral("old"));
    ASSERT_TRUE(engine::writeFileAtomically(from, "new"));
    ASSERT_TRUE(engine::writeFileAtomically(to, "old"));
    ASSERT_TRUE(engine::replaceFile(from, to));
    EXPECT_EQ(contentOf(to), "new");
    EXPECT_FALSE(QFile::exists(from));
    QString error;
    // The first call moved `from` away, so the same call now has no source and must fail with a
    // message.
    EXPECT_FALSE(engine::replaceFile(from, to, &error));
    EXPECT_FALSE(error.isEmpty());
}

QStringList filesIn(const QString &dir)
{
    // Hidden files are listed too, so a leftover whose name starts with a dot would also show.
    // Sorting by name gives the comparisons a fixed order.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(AtomicFile, AFullDiskKeepsTheOldFileAndLeavesNothingBeside)
{
    SmallVolume volume(64 * 1024);
    if (!volume.mounted())
        GTEST_SKIP() << volume.why().toStdString();
    const QString path = volume.filePath(QStringLiteral("preferences.json"));
    const QByteArray old(300, 'o');
    ASSERT_TRUE(engine::writeFileAtomically(path, old));
    volume.fill();

    QString error;
    EXPECT_FALSE(engine::writeFileAtomically(path, QByteArray(431, 'n'), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("No space left"))) << error.toStdString();
    EXPECT_EQ(contentOf(path), old);
    EXPECT_EQ(filesIn(volume.path()),
              (QStringList { SmallVolume::fillerName, "preferences.json" }));

    // with room again, the same write goes through
    volume.release();
    // The path still holds the 300 old bytes here, so the failed attempt must not stand in the way
    // of a later one.
    EXPECT_TRUE(engine::writeFileAtomically(path, QByteArray(431, 'n')));
    EXPECT_EQ(contentOf(path), QByteArray(431, 'n'));
}

TEST(AtomicFile, AWriteCutShortKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("protected-preferences.json"));
    ASSERT_TRUE(engine::writeFileAtomically(path, "old"));
    QString error;
    {
        // The limit lives only in this block, so it is gone before the checks read the file and
        // list the folder.
        const FileSizeLimit limit(1000); // the first 1000 bytes go in, the rest fails
        EXPECT_FALSE(engine::writeFileAtomically(path, QByteArray(5000, 'n'), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contentOf(path), "old");
    EXPECT_EQ(filesIn(dir.path()), QStringList { QStringLiteral("protected-preferences.json") });
}

TEST(AtomicFile, AnAsideFileIsNamedAfterItsFinalFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("basedati.db"));
    engine::AsideFile aside(target);
    ASSERT_TRUE(aside.isOpen()) << aside.errorString().toStdString();
    const QString name = QFileInfo(aside.path()).fileName();
    EXPECT_EQ(engine::finalNameOf(name), QStringLiteral("basedati.db"));
    // Only the length is compared, as the suffix varies: 11 characters of "basedati.db", a dot and
    // six more make 18.
    EXPECT_EQ(name.size(), QStringLiteral("basedati.db.XXXXXX").size());

    // An empty finalName means that the name is not an aside name. A match needs a non-empty final
    // name, a dot and exactly six letters or digits: "a1B2c" is too short, "a1-2c3" has a dash,
    // and ".a1B2c3" has nothing before the dot.
    const struct {
        const char *name;
        const char *finalName;
    } cases[] = {
        { "preferences.json.a1B2c3", "preferences.json" },
        { "basedati_pers_mia batteria.db.Zz09aA", "basedati_pers_mia batteria.db" },
        { "basedati.db", "" },
        { "basedati.db-journal", "" },
        { "preferences.json.corrupt", "" }, // seven letters: kept aside on purpose
        { "preferences.json.a1B2c", "" },
        { "preferences.json.a1-2c3", "" },
        { ".a1B2c3", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(engine::finalNameOf(QString::fromUtf8(c.name)), QString::fromUtf8(c.finalName))
            << c.name;
}

TEST(AtomicFile, AnAsideFileThatDoesNotReplaceItsTargetGoesWithItsJournal)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("basedati.db"));
    ASSERT_TRUE(engine::writeFileAtomically(target, "old"));
    {
        // Nothing asks for the replacement, so leaving the block drops the finished file.
        // `journal` is declared later and is therefore destroyed first, which closes it before the
        // destructor of `aside` runs.
        engine::AsideFile aside(target);
        ASSERT_TRUE(aside.write("new") && aside.finishWriting());
        QFile journal(aside.path() + QStringLiteral("-journal"));
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(filesIn(dir.path()), QStringList { QStringLiteral("basedati.db") });
    EXPECT_EQ(contentOf(target), "old");
}

} // namespace
