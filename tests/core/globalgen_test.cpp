/*
 * Checks that a single GlobalGen serves as the shared instance while it lives, and that a new
 * object takes its settings from the current Config. Both are shared by the whole process, so each
 * test must leave them as it found them.
 */
#include "CoreFixture.h"
#include "core/Preferences.h"

using core::GlobalGen;

TEST(GlobalGenInstance, FirstIsTheInstanceAndReleasesItWhenDestroyed)
{
    ASSERT_EQ(GlobalGen::instance(), nullptr);
    {
        GlobalGen first;
        EXPECT_EQ(GlobalGen::instance(), &first);
    }
    EXPECT_EQ(GlobalGen::instance(), nullptr);
}

TEST(GlobalGenInstance, ASecondOneLeavesTheLiveObjectAndItsValuesUntouched)
{
    QObject holder;
    // The holder is the parent and deletes live when the test ends, leaving no instance behind.
    GlobalGen *live = GlobalGen::create(&holder);
    live->NrDomandeQuiz = 30;
    live->StrFiltroModalita = QStringLiteral(" INDICE = -2 ");

    // The screen loaded a second time carries its own copy.
    QObject secondHolder;
    EXPECT_EQ(GlobalGen::create(&secondHolder), live);
    EXPECT_TRUE(secondHolder.findChildren<GlobalGen *>().isEmpty()); // discarded at once
    {
        GlobalGen duplicate;
        EXPECT_FALSE(duplicate.isInstance());
    }
    EXPECT_EQ(GlobalGen::instance(), live);
    EXPECT_EQ(live->NrDomandeQuiz, 30);
    EXPECT_EQ(live->StrFiltroModalita, QStringLiteral(" INDICE = -2 "));
}

TEST(GlobalGenInstance, TakesItsConfigurationValuesFromTheConfiguration)
{
    core::Config config = core::Config::load();
    config.VersioneDb = 7;
    config.Volume = 0.25f;
    core::Config::setCurrent(config);
    // Built after setCurrent, since the values are read during construction.
    GlobalGen state;
    EXPECT_EQ(state.VersioneDb, 7);
    EXPECT_EQ(state.Volume, 0.25f);
    EXPECT_EQ(state.LinkAndroid, config.LinkAndroid);
    EXPECT_EQ(state.Materie, QStringList { QString() }); // one empty entry
    // Puts the loaded configuration back for the tests that follow.
    core::Config::setCurrent(core::Config::load());
}
