/*
 * Checks the subject list that InitMateria builds in the shared state against a fresh query on the
 * main database file. MMaterie has to match the query row by row, and DMaterie has to point at the
 * same entries, so a tick made through one list is seen through the other.
 */
#include "CoreFixture.h"
#include "core/Names.h"

using namespace core;

class InitMateriaTest : public CoreFixture { };

TEST_F(InitMateriaTest, ListsTheSubjectsOfferedForPersonalBatteriesByName)
{
    state->InitMateria();

    Basedati db(NomeDB(QString()));
    ASSERT_TRUE(db.con);
    const auto offered = db.con->query<MATERIE_CONCORSI>(
        QStringLiteral("SELECT id_materia, name FROM materie_concorsi WHERE sel=1 ORDER BY name"));
    ASSERT_FALSE(offered.isEmpty());
    // Fatal on purpose: the loop indexes MMaterie by the size of the query result.
    ASSERT_EQ(state->MMaterie.size(), offered.size());
    for (int i = 0; i < offered.size(); ++i) {
        EXPECT_EQ(state->MMaterie[i]->id_materia, offered[i].id_materia);
        EXPECT_EQ(state->MMaterie[i]->name, offered[i].name);
        EXPECT_FALSE(state->MMaterie[i]->sel);
    }
    for (int i = 1; i < state->MMaterie.size(); ++i)
        EXPECT_LE(state->MMaterie[i - 1]->name, state->MMaterie[i]->name);
}

TEST_F(InitMateriaTest, TheDisplayedListSharesTheEntries)
{
    state->InitMateria();
    ASSERT_EQ(state->DMaterie.size(), state->MMaterie.size());
    ASSERT_FALSE(state->DMaterie.isEmpty());
    // Ticking a subject through the displayed list shows in the full one.
    state->DMaterie.last()->sel = true;
    EXPECT_TRUE(state->MMaterie.last()->sel);
    EXPECT_FALSE(state->MMaterie.first()->sel);
}
