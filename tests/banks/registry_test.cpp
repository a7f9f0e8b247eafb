// The battery registry: rows, files, the current battery and the exam size it allows.
#include "BanksFixture.h"
#include "banks/BatteryRegistry.h"
#include "core/Preferences.h"

#include <QFile>

using namespace banks;
using core::Preferenze;
using core::Pref::DomandeQuiz;

namespace {

// Gives the tests a complete battery, meaning a file with questions plus its registry row, and a
// way to count the rows an id still has in a table. Tests that need a row without a file call
// registraBatteria themselves.
class Registry : public BanksFixture {
protected:
    // A battery file holding n questions, registered under its description.
    void battery(const QString &id, const QString &descrizione, int n = 3)
    {
        {
            // The inner block ends the life of this optional before the registry row is written,
            // so the helper keeps no connection to the battery file. A failed ASSERT returns from
            // the helper only: the row is then not registered, but the calling test goes on.
            std::optional<core::Connection> file = apriBatteria(id);
            ASSERT_TRUE(file);
            // Question ids run from 1 to n. With n = 0 the loop does not run, and the battery is a
            // file without questions.
            for (int i = 1; i <= n; ++i)
                file->execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, "
                                             "risposta1, risposta2, risposta3, corretta, "
                                             "idconcorso) VALUES (?, 'M', 't', 'a', 'b', "
                                             "'c', 1, ?)"),
                              i, id);
        }
        registraBatteria(db(), id, descrizione);
    }
    int rows(const QString &table, const QString &id)
    {
        // A table name cannot be bound as an SQL parameter, so it is put into the text while the
        // id is bound. COUNT yields one row even when nothing matches, so first() has a row to
        // read and an unknown id gives 0.
        return db()
            .query<core::IntWrapper>(
                QStringLiteral("SELECT COUNT(*) AS Count FROM %1 WHERE id_concorso = ?").arg(table),
                id)
            .first()
            .Count;
    }
};

TEST_F(Registry, ListIsOrderedByDescriptionInBinaryTextOrder)
{
    // Inserted as Zeta, alfa, Beta, so that neither the order of insertion nor that of the ids
    // gives the expected list.
    battery(QStringLiteral("1011"), QStringLiteral("Zeta"));
    battery(QStringLiteral("1012"), QStringLiteral("alfa"));
    battery(QStringLiteral("pers_mia"), QStringLiteral("Beta"));
    QStringList order;
    for (const auto &row : elencoBatterie(db()))
        order.append(row.descrizione);
    // Capitals come before small letters in binary order: B is 0x42, Z is 0x5A and a is 0x61. An
    // order that ignores case would put alfa first.
    EXPECT_EQ(order, (QStringList { "Beta", "Zeta", "alfa" }));
}

TEST_F(Registry, RegisteringAgainReplacesTheDescription)
{
    registraBatteria(db(), QStringLiteral("pers_mia"), QStringLiteral("prima"));
    registraBatteria(db(), QStringLiteral("pers_mia"), QStringLiteral("dopo"));
    // Battery and subject are the same in both calls and only the real competition differs, so the
    // second call must replace the row of the first instead of adding one.
    registraMateria(db(), QStringLiteral("pers_mia"), QStringLiteral("STO"), QStringLiteral("1011"),
                    QStringLiteral("Storia"));
    registraMateria(db(), QStringLiteral("pers_mia"), QStringLiteral("STO"), QStringLiteral("1012"),
                    QStringLiteral("Storia"));
    const auto list = elencoBatterie(db());
    // The size is asserted, not just expected, because the next line indexes the list.
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].descrizione, QStringLiteral("dopo"));
    const auto materie
        = db().query<core::SCARICATI_MATERIE>(QStringLiteral("SELECT * FROM SCARICATI_MATERIE"));
    ASSERT_EQ(materie.size(), 1);
    EXPECT_EQ(materie[0].id_concorsoReale, QStringLiteral("1012"));
}

TEST_F(Registry, CurrentBatteryIsKeptInThePreferences)
{
    EXPECT_EQ(CurrentBattery::load(), CurrentBattery {});
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as one
    // between macro arguments.
    ASSERT_TRUE((CurrentBattery { "1011", "Vigili 2022" }.save()));
    EXPECT_EQ(Preferenze::getString(core::Pref::Last_Id_Concorso), QStringLiteral("1011"));
    EXPECT_EQ(CurrentBattery::load(), (CurrentBattery { "1011", "Vigili 2022" }));
}

TEST_F(Registry, DeletingTheCurrentBatteryLeavesNone)
{
    // given a personal battery with two subjects, current, and another battery
    battery(QStringLiteral("pers_mia"), QStringLiteral("mia"));
    registraMateria(db(), QStringLiteral("pers_mia"), QStringLiteral("STO"), QStringLiteral("1011"),
                    QStringLiteral("Storia"));
    registraMateria(db(), QStringLiteral("pers_mia"), QStringLiteral("GEO"), QStringLiteral("1012"),
                    QStringLiteral("Geografia"));
    battery(QStringLiteral("1011"), QStringLiteral("Vigili 2022"));
    const CurrentBattery corrente { "pers_mia", "mia" };
    corrente.save();
    // Opening for writing creates each file, empty, and the temporary QFile closes it at once.
    // This puts all three side files on disk for the deletion to remove, whatever SQLite itself
    // has left there.
    for (const char *side : { "-journal", "-wal", "-shm" })
        QFile(fileBatteria(QStringLiteral("pers_mia")) + side).open(QIODevice::WriteOnly);

    // when it is deleted
    const CurrentBattery dopo = eliminaBatteria(db(), QStringLiteral("pers_mia"), corrente);

    // then its file, journal, log, log index and rows are gone, there is no current battery,
    // the other stays
    EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("pers_mia"))));
    for (const char *side : { "-journal", "-wal", "-shm" })
        EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("pers_mia")) + side)) << side;
    EXPECT_EQ(rows(QStringLiteral("SCARICATI"), QStringLiteral("pers_mia")), 0);
    EXPECT_EQ(rows(QStringLiteral("SCARICATI_MATERIE"), QStringLiteral("pers_mia")), 0);
    // The value handed back and the one in the preferences are checked apart, since a caller may
    // go on with either.
    EXPECT_EQ(dopo, CurrentBattery {});
    EXPECT_EQ(CurrentBattery::load(), CurrentBattery {});
    EXPECT_TRUE(QFile::exists(fileBatteria(QStringLiteral("1011"))));
    EXPECT_EQ(rows(QStringLiteral("SCARICATI"), QStringLiteral("1011")), 1);
}

TEST_F(Registry, DeletingAnotherBatteryKeepsTheCurrentOne)
{
    battery(QStringLiteral("1011"), QStringLiteral("Vigili 2022"));
    battery(QStringLiteral("1012"), QStringLiteral("Vigili 2023"));
    const CurrentBattery corrente { "1011", "Vigili 2022" };
    corrente.save();

    // The deleted id differs from the current one, so the battery passed in comes back unchanged
    // and the stored one stays as it was.
    EXPECT_EQ(eliminaBatteria(db(), QStringLiteral("1012"), corrente), corrente);
    EXPECT_EQ(CurrentBattery::load(), corrente);
    EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("1012"))));
    EXPECT_EQ(elencoBatterie(db()).size(), 1);
}

TEST_F(Registry, ABatteryWhoseFileIsMissingIsDeletedAllTheSame)
{
    registraBatteria(db(), QStringLiteral("1021"), QStringLiteral("senza file"));
    eliminaBatteria(db(), QStringLiteral("1021"), {});
    EXPECT_TRUE(elencoBatterie(db()).isEmpty());
    // Deleting must not create the file either, as opening a missing SQLite database for writing
    // could do.
    EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("1021"))));
}

TEST_F(Registry, ExamSizeShrinksToASmallerBattery)
{
    battery(QStringLiteral("1011"), QStringLiteral("Vigili"), 50);
    battery(QStringLiteral("vuota"), QStringLiteral("Vuota"), 0);
    struct Case {
        const char *id;
        int asked;
        bool accepted;
        int nrDomande; // NrDomandeQuiz afterwards
    } cases[] = {
        { "", 300, true, 100 }, // no current battery: nothing to compare with
        { "1011", 50, true, 100 },     { "1011", 80, false, 50 },
        { "mancante", 80, true, 100 }, // a battery without its file is not held against n
        { "vuota", 80, true, 100 }, // nor an empty one: an exam of 0 questions is never stored
    };
    for (const Case &c : cases) {
        // Both places that hold the exam size go back to 100 for each case, because a refused case
        // lowers them: 80 questions asked of the 50 in 1011 leave 50 behind, which the next case
        // would otherwise start from.
        state->NrDomandeQuiz = 100;
        Preferenze::setInt(DomandeQuiz, 100);
        // The call answers whether the number fits and does not store an accepted one: 50 asked of
        // 50 is accepted and the size stays 100. A refusal stores the battery's own count in both
        // the state and the preferences.
        EXPECT_EQ(VerificaNumeroDomande(*state, QString::fromLatin1(c.id), c.asked), c.accepted)
            << c.id << " " << c.asked;
        EXPECT_EQ(state->NrDomandeQuiz, c.nrDomande) << c.id;
        EXPECT_EQ(Preferenze::getInt(DomandeQuiz), c.nrDomande) << c.id;
    }
    // Looking for the questions of a battery without a file must not leave an empty file under its
    // name.
    EXPECT_FALSE(QFile::exists(fileBatteria(QStringLiteral("mancante"))));
}

} // namespace
