#include "CoreFixture.h"
#include "core/Preferences.h"

#include <QFile>

using core::Preferenze;
namespace Pref = core::Pref;

class PreferencesTest : public CoreFixture { };

TEST_F(PreferencesTest, NeverWrittenKeysReadAsTheCatalogueDefault)
{
    EXPECT_TRUE(Preferenze::getBool(Pref::SuonoON));
    EXPECT_EQ(Preferenze::getFloat(Pref::PuntiQuiz), 0.1f);
    EXPECT_EQ(Preferenze::getInt(Pref::DomandeQuiz), 80); // the exam size when never stored
    EXPECT_EQ(Preferenze::getInt(Pref::TempoQuiz), 60);
    EXPECT_EQ(Preferenze::getString(Pref::Last_Id_Concorso), QString());
    EXPECT_EQ(Preferenze::getInt(Pref::LastDbVer), 0);
    EXPECT_FALSE(Preferenze::getBool(Pref::EscGiaFatEsa));
    EXPECT_FALSE(Preferenze::getBool(Pref::MostraStatInElenco));
    EXPECT_EQ(Preferenze::getInt(Pref::CurTe), 2);
    EXPECT_TRUE(Preferenze::getBool(Pref::RecLight));
    EXPECT_EQ(Preferenze::getInt(Pref::ContRichiestaFb), 0);
    EXPECT_EQ(Preferenze::getInt(Pref::SimulazioniEseguite, QStringLiteral("1011")), 0);
    EXPECT_EQ(Preferenze::getInt(Pref::MigliorPunteggioVolte), 0);
    // The best result starts at the size of the current quiz.
    state->NrDomandeQuiz = 40;
    EXPECT_EQ(Preferenze::getInt(Pref::MigliorPunteggio), 40);
}

TEST_F(PreferencesTest, PerBatteryKeysAreTheTextFollowedByTheBatteryId)
{
    EXPECT_EQ(Pref::SchedeEsame.name(QStringLiteral("pers_mia")),
              QStringLiteral("SchedeEsamepers_mia"));
    EXPECT_EQ(Pref::TempoQuiz.name(QStringLiteral("1011")), QStringLiteral("TempoQuiz"));

    Preferenze::setInt(Pref::SimulazioniEseguite, 3, QStringLiteral("1011"));
    EXPECT_EQ(Preferenze::plain().getInt(QStringLiteral("SimulazioniEseguite1011")), 3);
    EXPECT_EQ(Preferenze::getInt(Pref::SimulazioniEseguite, QStringLiteral("1012")), 0);
}

TEST_F(PreferencesTest, EachKeyGoesToItsOwnStoreAndBooleansAreIntegers)
{
    Preferenze::setBool(Pref::SuonoON, false);
    Preferenze::setInt(Pref::MigliorPunteggio, 12);
    EXPECT_EQ(Preferenze::plain().getInt(QStringLiteral("SuonoON"), -1), 0);
    EXPECT_EQ(Preferenze::protetto().getInt(QStringLiteral("MigliorPunteggio"), -1), 12);
    EXPECT_FALSE(Preferenze::plain().hasKey(QStringLiteral("MigliorPunteggio")));
    EXPECT_FALSE(Preferenze::getBool(Pref::SuonoON));
    EXPECT_EQ(Preferenze::getInt(Pref::MigliorPunteggio), 12);
}

TEST_F(PreferencesTest, ValuesPersistInTheDataFolderAcrossRuns)
{
    Preferenze::setString(Pref::Last_Des_Concorso, QStringLiteral("Concorso è 2024"));
    Preferenze::setFloat(Pref::PuntiQuiz, 0.25f);
    Preferenze::setInt(Pref::MigliorPunteggioVolte, 4);
    EXPECT_TRUE(QFile::exists(dataFile(QStringLiteral("preferences.json"))));
    EXPECT_TRUE(QFile::exists(dataFile(QStringLiteral("protected-preferences.json"))));

    // A new run: new state object, stores read back from the files.
    state.reset();
    state = std::make_unique<core::GlobalGen>();
    EXPECT_EQ(Preferenze::getString(Pref::Last_Des_Concorso), QStringLiteral("Concorso è 2024"));
    EXPECT_EQ(Preferenze::getFloat(Pref::PuntiQuiz), 0.25f);
    EXPECT_EQ(Preferenze::getInt(Pref::MigliorPunteggioVolte), 4);
}
