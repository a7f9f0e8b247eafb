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

// One table of typed names drives both tests. The first compares the refusal of every row with the
// expected one; the second takes the rows with no refusal and carries each through a full cycle in
// the data folder: open, insert, count, close, delete.
struct NameCase {
    QString typed;
    // Ids of batteries, not bare names: a personal one carries the prefix "pers_", as in `mine`.
    QStringList registered;
    // nullopt means the name is accepted, and so also selects the row for the file test.
    std::optional<QString> refusal;
};

const QStringList mine = { QStringLiteral("1011"), QStringLiteral("pers_Mia batteria") };

// Takes a string rather than a QChar because one piece can be two UTF-16 units, as the emoji is; n
// counts pieces, not units.
QString times(const QString &piece, int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

// The rows also fix which reason wins. "  ab  " is six characters long but too short, so outer
// spaces don't count; ".." is just as short yet invalid, so validity comes before length. "abc\n"
// is invalid too: a line break at the end is not forgiven as a space is.
const std::vector<NameCase> nameCases = {
    { QStringLiteral("abc"), {}, std::nullopt },
    { QStringLiteral("ab"), {}, texts::nomeTroppoBreve },
    { QString(), {}, texts::nomeTroppoBreve },
    { QStringLiteral("   "), {}, texts::nomeTroppoBreve },
    { QStringLiteral("  ab  "), {}, texts::nomeTroppoBreve },
    { QStringLiteral("  abc "), {}, std::nullopt },
    { QStringLiteral("mia batteria"), mine, texts::nomeGiaUtilizzato },
    { QStringLiteral(" MIA BATTERIA "), mine, texts::nomeGiaUtilizzato },
    { QStringLiteral("Mia batteria 2"), mine, std::nullopt },
    { QStringLiteral("1011"), mine, std::nullopt }, // a competition's id is not a name
    { QStringLiteral("ÈCCO"), { QStringLiteral("pers_èccO") }, texts::nomeGiaUtilizzato },
    { QStringLiteral("../../fuori"), {}, texts::nomeNonValido },
    { QStringLiteral("a/b"), {}, texts::nomeNonValido },
    { QStringLiteral("/tmp/x"), {}, texts::nomeNonValido },
    { QStringLiteral("a\\b"), {}, texts::nomeNonValido },
    { QStringLiteral(".."), {}, texts::nomeNonValido },
    { QStringLiteral("prima..dopo"), {}, texts::nomeNonValido },
    { QStringLiteral("riga\nnuova"), {}, texts::nomeNonValido },
    { QStringLiteral("tab\tdentro"), {}, texts::nomeNonValido },
    { QStringLiteral("abc\n"), {}, texts::nomeNonValido },
    { QStringLiteral("nul") + QChar(0) + QStringLiteral("x"), {}, texts::nomeNonValido },
    { QStringLiteral("in") + QChar(0x200B) + QStringLiteral("visibile"), {}, texts::nomeNonValido },
    { QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b"), {}, texts::nomeNonValido },
    { QStringLiteral("metà") + QChar(0xDC00), {}, texts::nomeNonValido },
    { QStringLiteral("x'); DROP TABLE SCARICATI;--"), {}, std::nullopt },
    { QStringLiteral("50% di diritto"), {}, std::nullopt },
    { QStringLiteral(".nascosta"), {}, std::nullopt },
    { times(QStringLiteral("a"), maxPersonalNameLength + 1), {}, texts::nomeTroppoLungo },
    { times(QStringLiteral("a"), 300), {}, texts::nomeTroppoLungo },
    // the longest names in bytes that are accepted
    { times(QStringLiteral("%"), maxPersonalNameLength), {}, std::nullopt },
    { times(QStringLiteral("€"), maxPersonalNameLength), {}, std::nullopt },
    { times(QStringLiteral("😀"), maxPersonalNameLength / 2), {}, std::nullopt },
};

class PersonalNames : public BanksFixture { };

TEST_F(PersonalNames, EachNameIsAcceptedOrRefusedWithItsReason)
{
    // EXPECT lets the remaining rows run after a mismatch; the name is cut to 40 units because
    // some rows are far longer.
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
        // Built from what personalName returns, not from the raw text, so "abc" and "  abc " can
        // lead to the same file.
        const QString id = QStringLiteral("pers_") + personalName(c.typed);
        const QFileInfo file(fileBatteria(id));
        EXPECT_EQ(file.absoluteDir(), data) << id.toStdString();
        // Counted in UTF-8 bytes, where "€" takes three. "-journal" adds 8, so the battery's own
        // file name may have at most 246.
        EXPECT_LT(file.fileName().toUtf8().size() + QByteArray("-journal").size(), 255)
            << id.toStdString();
        // a write needs the journal's file beside the battery's: it fails on a name too long
        std::optional<core::Connection> battery = apriBatteria(id);
        ASSERT_TRUE(battery) << id.toStdString();
        // The id is bound as a value, twice, so the quote in "x'); DROP TABLE…" stays data.
        battery->execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, risposta1, "
                                        "risposta2, risposta3, corretta, idconcorso) VALUES (1, "
                                        "'M', ?, 'a', 'b', 'c', 1, ?)"),
                         id, id);
        // Counted through the id, not through `battery`: 1 shows that the row reached the file
        // this id leads to.
        EXPECT_EQ(numeroDomande(id), 1) << id.toStdString();
        // Closed before the delete, since some platforms don't remove an open file. Deleting
        // within the loop keeps a later row with the same id from meeting this row's _id 1.
        battery->close();
        EXPECT_TRUE(eliminaFileBatteria(id));
    }
    // Equal lists show that no battery or journal file is left behind.
    EXPECT_EQ(data.entryList(QDir::Files), before);
}

} // namespace
