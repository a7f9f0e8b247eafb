/*
 * Exercises the preferences through their catalogue keys: each key carries its type, its store
 * (plain or protected), its default and its range, and the typed getters and setters of Preferenze
 * apply them. Some tests go beneath that layer, reading a store by the raw entry name or writing
 * the plain file directly, to see what is really stored. Defaults and ranges can depend on the
 * application state, so some tests set state fields before they read.
 */
#include "CoreFixture.h"
#include "LogCapture.h"
#include "core/Preferences.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using core::Preferenze;
namespace Pref = core::Pref;

class PreferencesTest : public CoreFixture {
protected:
    // An entry of the plain store's file as any program may write it: a JSON number.
    void writePlain(const QString &name, const char *type, double value)
    {
        // Reads the whole file, changes one entry and writes it all back, so entries stored
        // earlier survive. When the file does not exist yet, the first open fails and the entries
        // start from an empty object.
        QFile file(dataFile(core::plainPreferencesFile));
        QJsonObject entries;
        if (file.open(QIODevice::ReadOnly))
            entries = QJsonDocument::fromJson(file.readAll()).object();
        // The same QFile is opened again below for writing, which fails while it is still open for
        // reading.
        file.close();
        entries.insert(name, QJsonObject { { "type", QLatin1String(type) }, { "value", value } });
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(entries).toJson());
    }
};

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
    // This default is worked out at the time of the read, so it follows the 40 just put in the
    // state.
    EXPECT_EQ(Preferenze::getInt(Pref::MigliorPunteggio), 40);
}

TEST_F(PreferencesTest, PerBatteryKeysAreTheTextFollowedByTheBatteryId)
{
    EXPECT_EQ(Pref::SchedeEsame.name(QStringLiteral("pers_mia")),
              QStringLiteral("SchedeEsamepers_mia"));
    // A key that is not per battery ignores the id it is given, so callers may pass one to any
    // key.
    EXPECT_EQ(Pref::TempoQuiz.name(QStringLiteral("1011")), QStringLiteral("TempoQuiz"));

    Preferenze::setInt(Pref::SimulazioniEseguite, 3, QStringLiteral("1011"));
    // Read from the store by its full entry name, which shows that the id really became part of
    // the name.
    EXPECT_EQ(Preferenze::plain().getInt(QStringLiteral("SimulazioniEseguite1011")), 3);
    EXPECT_EQ(Preferenze::getInt(Pref::SimulazioniEseguite, QStringLiteral("1012")), 0);
}

TEST_F(PreferencesTest, EachKeyGoesToItsOwnStoreAndBooleansAreIntegers)
{
    Preferenze::setBool(Pref::SuonoON, false);
    Preferenze::setInt(Pref::MigliorPunteggio, 12);
    // The fallback of -1 tells a stored 0 from an entry that is absent.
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
    // The old state is destroyed before this one is built; a plain assignment would build the new
    // one while the old one still existed.
    state = std::make_unique<core::GlobalGen>();
    EXPECT_EQ(Preferenze::getString(Pref::Last_Des_Concorso), QStringLiteral("Concorso è 2024"));
    EXPECT_EQ(Preferenze::getFloat(Pref::PuntiQuiz), 0.25f);
    EXPECT_EQ(Preferenze::getInt(Pref::MigliorPunteggioVolte), 4);
}

// A value outside its key's range, however it got into the file, reads as the default with a
// log line; the bounds themselves are values like any other.
TEST_F(PreferencesTest, StoredValuesOutsideTheirRangeReadAsTheDefault)
{
    using Store = core::PrefKey::Store;
    // Needed by the LastDbVer cases below, where 1 is accepted and 999 is not.
    state->VersioneDb = 1;
    const struct {
        const core::PrefKey &key;
        // A double can hold what the key's own type cannot, such as 1e39 for a float key.
        double stored;
        double reads;
    } cases[] = {
        { Pref::DomandeQuiz, -5, 80 },
        { Pref::DomandeQuiz, 0, 80 },
        { Pref::DomandeQuiz, 301, 80 },
        { Pref::DomandeQuiz, 1, 1 },
        { Pref::DomandeQuiz, 300, 300 },
        { Pref::TempoQuiz, -1, 60 },
        { Pref::TempoQuiz, 0, 60 },
        { Pref::TempoQuiz, 601, 60 },
        { Pref::TempoQuiz, 1, 1 },
        { Pref::TempoQuiz, 600, 600 },
        { Pref::PuntiQuiz, 1e39, 0.1 }, // infinite as a float
        { Pref::PuntiQuiz, -1e39, 0.1 },
        { Pref::PuntiQuiz, 0, 0.1 },
        { Pref::PuntiQuiz, 10.5, 0.1 },
        { Pref::PuntiQuiz, 10, 10 },
        { Pref::PuntiQuiz, -1, -1 },
        { Pref::CurTe, 999, 2 },
        { Pref::CurTe, -1, 2 },
        { Pref::CurTe, 6, 6 },
        { Pref::LastDbVer, 999, 0 },
        { Pref::LastDbVer, -1, 0 },
        { Pref::LastDbVer, 1, 1 },
        { Pref::SuonoON, 5, 1 },
        { Pref::SuonoON, 0, 0 },
        { Pref::MostraStatInElenco, -1, 0 },
        { Pref::ContRichiestaFb, -10, 0 },
        { Pref::SimulazioniEseguite, -1, 0 },
        { Pref::RstStatEff, 2, 0 },
        { Pref::MigliorPunteggioVolte, -3, 0 },
        { Pref::MigliorPunteggio, 35, 35 },
    };
    // Passed for every key; only the per-battery ones add it to their name.
    const QString id = QStringLiteral("1011");
    for (const auto &c : cases) {
        const QString name = c.key.name(id);
        // given the value in the file as another program (or another version) wrote it
        if (c.key.store == Store::Protected)
            ASSERT_TRUE(Preferenze::protetto().setInt(name, int(c.stored)));
        else
            writePlain(name, c.key.type == core::PrefKey::Type::Float ? "float" : "int", c.stored);
        // Starts after the value is written, so that only lines logged by the read are counted.
        LogCapture log;

        // Each key is read with the getter of its declared type, then widened to double so that
        // one comparison serves them all; a boolean becomes 0 or 1.
        const double reads = c.key.type == core::PrefKey::Type::Float
            ? double(Preferenze::getFloat(c.key, id))
            : c.key.type == core::PrefKey::Type::Bool ? double(Preferenze::getBool(c.key, id))
                                                      : double(Preferenze::getInt(c.key, id));

        const std::string at = name.toStdString() + " = " + std::to_string(c.stored);
        // Compared with float precision, because 0.1f widened to double is not exactly 0.1.
        EXPECT_FLOAT_EQ(reads, c.reads) << at;
        // A value counts as out of range when it does not read back as itself: -5 reads as 80, so
        // one log line is due, while 300 reads as 300 and none is. A new case must therefore not
        // store an out-of-range value equal to its expected result.
        const bool outside = !(c.stored == c.reads);
        EXPECT_EQ(log.lines().size(), outside ? 1 : 0) << at;
        // The size check above does not stop the test, so an empty list must not be indexed here.
        if (outside && !log.lines().isEmpty()) {
            EXPECT_TRUE(
                log.lines()[0].startsWith(QStringLiteral("Preference \"%1\" holds ").arg(name)))
                << log.lines()[0].toStdString();
        }
    }
}

TEST_F(PreferencesTest, EveryDefaultLiesInItsKeysRange)
{
    // Set as in the test above, since ranges may depend on the state.
    state->VersioneDb = 1;
    for (const core::PrefKey *key : Pref::all()) {
        // Text keys are skipped, as their defaults have no number to compare with a range.
        if (key->type != core::PrefKey::Type::String) {
            EXPECT_TRUE(key->range.contains(key->defaultValue().toDouble())) << key->text;
        }
    }
}
