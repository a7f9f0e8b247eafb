#include "engine/storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.json"));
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
    EXPECT_FALSE(engine::replaceFile(from, to, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
