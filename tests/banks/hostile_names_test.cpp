// Battery names and picture references as hostile as a user or a server can make them: every
// file they lead to is a file of the data folder, and nothing is made anywhere else.
#include "BanksFixture.h"
#include "QtPrinters.h"
#include "banks/BatteryImport.h"
#include "banks/BatteryRegistry.h"
#include "core/Leftovers.h"

#include <QDir>
#include <QDirIterator>

using namespace banks;

namespace {

// The data folder inside a folder of its own, so that a file made beside it would show.
class HostileNames : public BanksFixture {
protected:
    void SetUp() override
    {
        BanksFixture::SetUp();
        ASSERT_TRUE(sandbox.isValid());
        ASSERT_TRUE(QDir(sandbox.path()).mkdir(QStringLiteral("data")));
        engine::DataFolder::setPath(sandbox.filePath(QStringLiteral("data")));
        openMain();
    }

    // Every file under the sandbox, as a path relative to it.
    QStringList everything() const
    {
        QStringList found;
        QDirIterator it(sandbox.path(),
                        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(sandbox.path()).relativeFilePath(it.next()));
        found.sort();
        return found;
    }
    QStringList inData(QStringList names) const
    {
        names << QStringLiteral("") << QStringLiteral("basedati.db")
              << QStringLiteral("preferences.json");
        QStringList paths;
        for (const QString &name : names)
            paths.append(name.isEmpty() ? QStringLiteral("data") : QStringLiteral("data/") + name);
        paths.sort();
        return paths;
    }

    QTemporaryDir sandbox;
};

const QStringList hostileIds = {
    QStringLiteral("pers_../../fuori"),
    QStringLiteral("pers_/tmp/assoluto"),
    QStringLiteral("pers_..\\..\\fuori"),
    QStringLiteral("pers_a/b"),
    QStringLiteral("pers_a%2Fb"),
    QStringLiteral("pers_.."),
    QStringLiteral("pers_riga\nnuova"),
    QStringLiteral("pers_") + QChar(0) + QStringLiteral("nul"),
    QStringLiteral("pers_") + QChar(0xDC00) + QStringLiteral("metà"),
    QStringLiteral("../../1011"),
    QStringLiteral("1011/../../x"),
};

TEST_F(HostileNames, BatteriesOfHostileNamesLiveAndDieInsideTheDataFolder)
{
    // when a battery of each name is made, filled and listed
    QStringList files;
    for (const QString &id : hostileIds) {
        std::optional<core::Connection> battery = openBatteryFile(id);
        ASSERT_TRUE(battery) << id.toStdString();
        battery->execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, risposta1, "
                                        "risposta2, risposta3, corretta, idconcorso) VALUES (1, "
                                        "'M', ?, 'a', 'b', 'c', 1, ?)"),
                         id, id);
        recordBattery(db(), id, id);
        files.append(core::NomeDB(id));
    }

    // then each is one file of the data folder, its own, and nothing else was made
    EXPECT_EQ(everything(), inData(files));
    for (const QString &id : hostileIds) {
        EXPECT_EQ(questionCount(id), 1) << id.toStdString();
        EXPECT_EQ(openBatteryFile(id)
                      ->query<core::RISPOSTE>(QStringLiteral("SELECT * FROM RISPOSTE"))
                      .first()
                      .testo,
                  id);
    }
    // and the start-up cleanup sees them as listed
    EXPECT_EQ(core::removeLeftovers().files, QStringList {});
    EXPECT_EQ(everything(), inData(files));

    // and deleting them leaves the data folder as it was
    for (const QString &id : hostileIds)
        deleteBattery(db(), id, {});
    EXPECT_EQ(everything(), inData({}));
    EXPECT_TRUE(listedBatteries(db()).isEmpty());
}

TEST_F(HostileNames, HostilePictureReferencesAreStoredAsTextAndMakeNoFile)
{
    const QStringList references = {
        QStringLiteral("../../../etc/passwd"),
        QStringLiteral("/etc/passwd"),
        QStringLiteral("..\\..\\windows\\win.ini"),
        QStringLiteral("file:///etc/passwd"),
        QStringLiteral("http://altrove.example/x.png"),
        QStringLiteral("%2e%2e/%2e%2e/x.png"),
        QStringLiteral("a\nb.png"),
        QString(QChar(0)) + QStringLiteral("x.png"),
        QStringLiteral("2059995/../../../x.png"),
    };
    auto questions = domande(int(references.size()));
    for (qsizetype i = 0; i < references.size(); ++i)
        questions[i].immagine = references[i];
    const int count = int(questions.size());

    BatteryImport import(*openBatteryFile(QStringLiteral("1011")),
                         wire::splitRecords(corpo(questions, count)), count, QStringLiteral("k"));
    while (import.step() == BatteryImport::State::Running) { }

    EXPECT_EQ(import.insertedCount(), count);
    QStringList stored;
    for (const auto &row : import.battery().query<core::RISPOSTE>(
             QStringLiteral("SELECT * FROM RISPOSTE ORDER BY _id")))
        stored.append(row.immagine);
    EXPECT_EQ(stored, references);
    import.battery().close();
    EXPECT_EQ(everything(), inData({ QStringLiteral("basedati_1011.db") }));
}

} // namespace
