/*
 * Checks a key-value store whose entries carry a seal made with a secret key, so that a value
 * changed outside the store reads as the caller's default. The tests write through a
 * ProtectedStore, edit the resulting JSON directly with the two file helpers, and read again
 * through a store. An entry is an object with a value, a type, a format version and a seal.
 * Defaults are picked to differ from the stored values, so the result tells a rejected entry from
 * an accepted one. The last tests cover an unreadable file and a full volume.
 */
#include "SmallVolume.h"
#include "engine/storage/ProtectedStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using engine::ProtectedStore;

namespace {

const QByteArray sealKey = "test-seal-key";

// Content that does not parse, or is not a JSON object, comes back as an empty object, since
// QJsonDocument then has no object to give.
QJsonObject readFile(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Replaces the whole file, as WriteOnly truncates it. The file is closed on return, so the edit is
// on disk before the next read.
void writeFile(const QString &path, const QJsonObject &object)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(object).toJson());
}

TEST(ProtectedStore, ValuesOfEveryTypeRoundTrip)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.json"));
    {
        ProtectedStore store(file, sealKey);
        store.setInt(QStringLiteral("MigliorPunteggio"), 17);
        store.setFloat(QStringLiteral("f"), 0.1f);
        store.setBool(QStringLiteral("b"), true);
        store.setString(QStringLiteral("s"), QStringLiteral("è \U0001F600"));
        store.setString(QStringLiteral("empty"), QString());
    }
    const ProtectedStore store(file, sealKey);
    EXPECT_EQ(store.getInt(QStringLiteral("MigliorPunteggio"), 100), 17);
    EXPECT_EQ(store.getFloat(QStringLiteral("f")), 0.1f);
    EXPECT_TRUE(store.getBool(QStringLiteral("b")));
    EXPECT_EQ(store.getString(QStringLiteral("s")), QStringLiteral("è \U0001F600"));
    // The default "d" tells a stored empty string from a missing key: the entry exists, so the
    // empty string must win.
    EXPECT_EQ(store.getString(QStringLiteral("empty"), QStringLiteral("d")), QString());
    EXPECT_EQ(store.getInt(QStringLiteral("never"), 100), 100);
}

// Every way of meddling with the file makes the value read as the default.
TEST(ProtectedStore, TamperedValuesReadAsTheDefault)
{
    using Edit = std::function<void(QJsonObject &)>;
    // Returns a copy of the entry, as QJsonValue gives its object by value. An edit therefore has
    // to assign the changed copy back under its key, or the file would stay as it was.
    const auto entry = [](QJsonObject &file, const char *key) {
        return file.value(QLatin1String(key)).toObject();
    };
    const struct {
        const char *name;
        Edit edit;
        QByteArray readKey;
    } cases[] = {
        { "value edited",
          [&](QJsonObject &f) {
              QJsonObject e = entry(f, "MigliorPunteggio");
              // Numbers are held as text in the entry, so "3" is a well-formed value that only the
              // unchanged seal contradicts.
              e[QStringLiteral("value")] = QStringLiteral("3");
              f[QStringLiteral("MigliorPunteggio")] = e;
          },
          sealKey },
        { "one byte of the seal flipped",
          [&](QJsonObject &f) {
              QJsonObject e = entry(f, "MigliorPunteggio");
              QByteArray seal
                  = QByteArray::fromBase64(e.value(QStringLiteral("seal")).toString().toLatin1());
              // Flips the lowest bit of the sixth byte in the decoded seal. Working on the bytes
              // keeps the result valid Base64, so the seal is still readable but wrong.
              seal[5] = char(seal[5] ^ 0x01);
              e[QStringLiteral("seal")] = QString::fromLatin1(seal.toBase64());
              f[QStringLiteral("MigliorPunteggio")] = e;
          },
          sealKey },
        { "value moved from another key",
          [&](QJsonObject &f) {
              // The entry moved here is genuine and sealed with the same key, holding 5. It must
              // still be refused, so the seal has to depend on the name under which a value is
              // stored.
              f[QStringLiteral("MigliorPunteggio")] = f.value(QStringLiteral("Other"));
          },
          sealKey },
        { "seal stripped",
          [&](QJsonObject &f) {
              QJsonObject e = entry(f, "MigliorPunteggio");
              // A missing seal has to count as a wrong one, not as an entry that needs no check.
              e.remove(QStringLiteral("seal"));
              f[QStringLiteral("MigliorPunteggio")] = e;
          },
          sealKey },
        { "older format: a bare number",
          [&](QJsonObject &f) { f[QStringLiteral("MigliorPunteggio")] = 3; }, sealKey },
        { "older format version",
          [&](QJsonObject &f) {
              QJsonObject e = entry(f, "MigliorPunteggio");
              e[QStringLiteral("v")] = 0;
              f[QStringLiteral("MigliorPunteggio")] = e;
          },
          sealKey },
        { "type changed",
          [&](QJsonObject &f) {
              QJsonObject e = entry(f, "MigliorPunteggio");
              e[QStringLiteral("type")] = QStringLiteral("string");
              f[QStringLiteral("MigliorPunteggio")] = e;
          },
          sealKey },
        { "sealed under another key", [](QJsonObject &) {}, QByteArray("another-key") },
    };

    // Each case starts from a fresh folder, so no edit can affect the next. The stored value is 17
    // and the edits offer 3 or 5, so reading 100 means that the entry was refused.
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.json"));
        ProtectedStore writer(file, sealKey);
        writer.setInt(QStringLiteral("MigliorPunteggio"), 17);
        writer.setInt(QStringLiteral("Other"), 5);
        QJsonObject content = readFile(file);
        c.edit(content);
        writeFile(file, content);

        // The reader is created after the edit and takes the key of the case, which differs from
        // the writer's only in the last case, where the file's entries are left alone.
        const ProtectedStore reader(file, c.readKey);
        EXPECT_EQ(reader.getInt(QStringLiteral("MigliorPunteggio"), 100), 100) << c.name;
    }
}

TEST(ProtectedStore, AnUntouchedEntrySurvivesTamperingWithAnother)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.json"));
    ProtectedStore store(file, sealKey);
    store.setInt(QStringLiteral("A"), 1);
    store.setInt(QStringLiteral("B"), 2);
    QJsonObject content = readFile(file);
    content[QStringLiteral("A")] = content.value(QStringLiteral("B"));
    writeFile(file, content);
    // The same store object wrote 1 here before the file was edited. Getting -1 shows that it goes
    // by the file's present content, not by a remembered value, and that B's 2 is not accepted
    // under A.
    EXPECT_EQ(store.getInt(QStringLiteral("A"), -1), -1);
    EXPECT_EQ(store.getInt(QStringLiteral("B"), -1), 2);
}

TEST(ProtectedStore, CorruptFileReadsAsDefaultsAndIsRewrittenAtTheNextWrite)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.json"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        // The length is given because the first byte is zero: taken as a C string, the text would
        // end there and nothing would be written.
        f.write("\x00\x01garbage", 9);
    }
    ProtectedStore store(file, sealKey);
    EXPECT_EQ(store.getInt(QStringLiteral("MigliorPunteggioVolte"), 0), 0);
    ASSERT_TRUE(store.setInt(QStringLiteral("MigliorPunteggioVolte"), 2));
    EXPECT_EQ(ProtectedStore(file, sealKey).getInt(QStringLiteral("MigliorPunteggioVolte")), 2);
}

TEST(ProtectedStore, EveryStoredValueSurvivesAWriteThatFindsNoRoom)
{
    SmallVolume volume(64 * 1024);
    if (!volume.mounted())
        GTEST_SKIP() << volume.why().toStdString();
    const QString file = volume.filePath(QStringLiteral("protected-preferences.json"));
    ProtectedStore store(file, sealKey);
    ASSERT_TRUE(store.setInt(QStringLiteral("MigliorPunteggio"), 7));
    ASSERT_TRUE(store.setInt(QStringLiteral("MigliorPunteggioVolte"), 3));
    volume.fill();

    EXPECT_FALSE(store.setString(QStringLiteral("long"), QString(2000, QLatin1Char('x'))));
    // Overwriting an existing number with one of the same length must fail as well, and the old 7
    // must stay.
    EXPECT_FALSE(store.setInt(QStringLiteral("MigliorPunteggio"), 5));

    const ProtectedStore again(file, sealKey);
    EXPECT_EQ(again.getInt(QStringLiteral("MigliorPunteggio"), 100), 7);
    EXPECT_EQ(again.getInt(QStringLiteral("MigliorPunteggioVolte")), 3);
    EXPECT_EQ(
        QDir(volume.path()).entryList(QDir::Files),
        (QStringList { SmallVolume::fillerName, QStringLiteral("protected-preferences.json") }));
}

} // namespace
