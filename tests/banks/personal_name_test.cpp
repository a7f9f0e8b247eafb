// The name of a personal battery as the user types it, hostile names included: what is refused
// and why, and that every accepted name makes a file of the data folder, journal included.
#include "BanksFixture.h"
#include "QtPrinters.h"
#include "banks/BatteryRegistry.h"
#include "banks/PersonalName.h"
#include "banks/Texts.h"
#include "engine/storage/DataFolder.h"

#include <QDir>
#include <QFileInfo>

using namespace banks;

namespace {

struct NameCase {
    QString typed;
    QStringList registered;
    std::optional<QString> refusal;
};

const QStringList mine = { QStringLiteral("1011"), QStringLiteral("pers_Mia batteria") };

QString times(const QString &piece, int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

const std::vector<NameCase> nameCases = {
    { QStringLiteral("abc"), {}, std::nullopt },
    { QStringLiteral("ab"), {}, texts::nameTooShort },
    { QString(), {}, texts::nameTooShort },
    { QStringLiteral("   "), {}, texts::nameTooShort },
    { QStringLiteral("  ab  "), {}, texts::nameTooShort },
    { QStringLiteral("  abc "), {}, std::nullopt },
    { QStringLiteral("mia batteria"), mine, texts::nameInUse },
    { QStringLiteral(" MIA BATTERIA "), mine, texts::nameInUse },
    { QStringLiteral("Mia batteria 2"), mine, std::nullopt },
    { QStringLiteral("1011"), mine, std::nullopt }, // a competition's id is not a name
    { QStringLiteral("ÈCCO"), { QStringLiteral("pers_èccO") }, texts::nameInUse },
    { QStringLiteral("../../fuori"), {}, texts::nameInvalid },
    { QStringLiteral("a/b"), {}, texts::nameInvalid },
    { QStringLiteral("/tmp/x"), {}, texts::nameInvalid },
    { QStringLiteral("a\\b"), {}, texts::nameInvalid },
    { QStringLiteral(".."), {}, texts::nameInvalid },
    { QStringLiteral("prima..dopo"), {}, texts::nameInvalid },
    { QStringLiteral("riga\nnuova"), {}, texts::nameInvalid },
    { QStringLiteral("tab\tdentro"), {}, texts::nameInvalid },
    { QStringLiteral("abc\n"), {}, texts::nameInvalid },
    { QStringLiteral("nul") + QChar(0) + QStringLiteral("x"), {}, texts::nameInvalid },
    { QStringLiteral("in") + QChar(0x200B) + QStringLiteral("visibile"), {}, texts::nameInvalid },
    { QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b"), {}, texts::nameInvalid },
    { QStringLiteral("metà") + QChar(0xDC00), {}, texts::nameInvalid },
    { QStringLiteral("x'); DROP TABLE SCARICATI;--"), {}, std::nullopt },
    { QStringLiteral("50% di diritto"), {}, std::nullopt },
    { QStringLiteral(".nascosta"), {}, std::nullopt },
    { times(QStringLiteral("a"), maxPersonalNameLength + 1), {}, texts::nameTooLong },
    { times(QStringLiteral("a"), 300), {}, texts::nameTooLong },
    // the longest names in bytes that are accepted
    { times(QStringLiteral("%"), maxPersonalNameLength), {}, std::nullopt },
    { times(QStringLiteral("€"), maxPersonalNameLength), {}, std::nullopt },
    { times(QStringLiteral("😀"), maxPersonalNameLength / 2), {}, std::nullopt },
};

class PersonalNames : public BanksFixture { };

TEST_F(PersonalNames, EachNameIsAcceptedOrRefusedWithItsReason)
{
    for (const NameCase &c : nameCases)
        EXPECT_EQ(personalNameRefusal(c.typed, c.registered), c.refusal)
            << c.typed.left(40).toStdString();
}

TEST_F(PersonalNames, EveryAcceptedNameMakesItsFileAndJournalInTheDataFolder)
{
    const QDir data(engine::DataFolder::path());
    const QStringList before = data.entryList(QDir::Files);
    for (const NameCase &c : nameCases) {
        if (c.refusal)
            continue;
        const QString id = QStringLiteral("pers_") + personalName(c.typed);
        const QFileInfo file(batteryPath(id));
        EXPECT_EQ(file.absoluteDir(), data) << id.toStdString();
        EXPECT_LT(file.fileName().toUtf8().size() + QByteArray("-journal").size(), 255)
            << id.toStdString();
        // a write needs the journal's file beside the battery's: it fails on a name too long
        std::optional<core::Connection> battery = openBatteryFile(id);
        ASSERT_TRUE(battery) << id.toStdString();
        battery->execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, risposta1, "
                                        "risposta2, risposta3, corretta, idconcorso) VALUES (1, "
                                        "'M', ?, 'a', 'b', 'c', 1, ?)"),
                         id, id);
        EXPECT_EQ(questionCount(id), 1) << id.toStdString();
        battery->close();
        EXPECT_TRUE(deleteBatteryFile(id));
    }
    EXPECT_EQ(data.entryList(QDir::Files), before);
}

} // namespace
