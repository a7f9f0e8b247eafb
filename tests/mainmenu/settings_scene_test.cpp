// The settings window of the main screen, tapped through: its validation on closing, the sound
// switch, the interface language across starts, the theme shown, the help texts and the push
// token.
#include "MainFixture.h"
#include "engine/ui/PopupList.h"

namespace {

namespace Pref = core::Pref;
using core::Preferenze;

const QString attenzione = QStringLiteral("Attenzione");

class SettingsScene : public MainFixture {
protected:
    void openSettings()
    {
        ASSERT_TRUE(app().click(QStringLiteral("button8"))); // the big Impostazioni button
        app().advance(0.3);
        ASSERT_TRUE(shown("MessageSetup"));
    }
    // Empties a field and types a value into it.
    void retype(const char *field, const QString &typed)
    {
        w(field).setInputText(QString(), true);
        typeInto(field, typed);
    }
    // The window's close button.
    void closeSettings() { ASSERT_TRUE(app().click(QStringLiteral("MessageSetup/Chiudi"))); }
    void okBox()
    {
        ASSERT_TRUE(app().click(QStringLiteral("ButtonOk")));
        app().advance(0.55);
    }
    // A battery file of n questions, current.
    void smallBattery(int n)
    {
        const QString id = QStringLiteral("9001");
        core::Connection db = batteries::batteryDb(id);
        for (int i = 1; i <= n; ++i)
            batteries::addQuestion(db, i, QStringLiteral("MAT"));
        batteries::registerBattery(id, QStringLiteral("Piccola"));
        Preferenze::setString(Pref::Last_Id_Concorso, id);
        Preferenze::setString(Pref::Last_Des_Concorso, QStringLiteral("Piccola"));
    }
};

TEST_F(SettingsScene, ARefusedValueIsReplacedStoredAndReportedAndTheWindowStays)
{
    // given
    currentBattery(QStringLiteral("1011"), QStringLiteral("Comune di Roma - Agenti 2024"));
    // The real battery's size, whatever the content holds today.
    const int total = int(batteries::batteryDb(QStringLiteral("1011"))
                              .query<core::RISPOSTE>(QStringLiteral("SELECT _id FROM RISPOSTE"))
                              .size());
    ASSERT_LT(total, 300);
    const QString totalText = QString::number(total);
    open();
    app().advance(2);
    openSettings();

    // when: more questions than the battery holds
    retype("OggettoDomandeQuiz", QString::number(total + 1));
    app().audio().clear();
    closeSettings();
    app().advance(0.6);

    // then
    EXPECT_TRUE(shown("MessageSetup"));
    EXPECT_TRUE(shown("MessageBox"));
    EXPECT_EQ(text("MessageTitoloBoxText"), attenzione);
    EXPECT_EQ(text("MessageBoxText"),
              QStringLiteral("Valore non valido nella voce Domande, il numero inserito supera il "
                             "totale quiz\n\n Il valore è stato reimpostato"));
    EXPECT_EQ(text("OggettoDomandeQuiz"), totalText);
    EXPECT_EQ(Preferenze::getInt(Pref::DomandeQuiz), total);
    EXPECT_EQ(g().NrDomandeQuiz, total);
    EXPECT_TRUE(app().audio().clipsPlayed().contains(g().SuonoErrore));
    app().screenshot(QStringLiteral("impostazioni-errore-405x720.png"));
    okBox();

    // when: the points refused next, the minutes fine
    retype("OggettoPuntiQuiz", QStringLiteral("10,5"));
    closeSettings();
    app().advance(0.6);
    EXPECT_EQ(text("MessageBoxText"),
              QStringLiteral("Valore non valido nella voce Punti, è stato reimpostato a 0.1"));
    EXPECT_EQ(text("OggettoPuntiQuiz"), QStringLiteral("0,1"));
    okBox();

    // when: all accepted, a decimal with the point
    retype("OggettoPuntiQuiz", QStringLiteral("0.25"));
    retype("OggettoTempoQuiz", QStringLiteral("45"));
    app().audio().clear();
    closeSettings();

    // then: closes, with its sound, and the values are the stored truth
    EXPECT_EQ(app().audio().clipsPlayed(), QList<QString> { g().SuonoChiudeFinestra });
    app().advance(0.6);
    EXPECT_FALSE(shown("MessageSetup"));
    EXPECT_FALSE(shown("MessageBox"));
    EXPECT_FLOAT_EQ(Preferenze::getFloat(Pref::PuntiQuiz), 0.25f);
    EXPECT_EQ(Preferenze::getInt(Pref::TempoQuiz), 45);
    EXPECT_EQ(Preferenze::getInt(Pref::DomandeQuiz), total);
    open();
    EXPECT_EQ(text("OggettoPuntiQuiz"), QStringLiteral("0,25"));
    EXPECT_EQ(text("OggettoTempoQuiz"), QStringLiteral("45"));
    EXPECT_EQ(text("OggettoDomandeQuiz"), totalText);
}

TEST_F(SettingsScene, ABatterySmallerThanTenQuestionsLetsTheWindowClose)
{
    smallBattery(5);
    for (const bool backKey : { false, true }) {
        // given: a battery of 5 questions; the field shows the default size
        Preferenze::plain().deleteKey(QStringLiteral("DomandeQuiz"));
        open();
        app().advance(2);
        openSettings();
        EXPECT_EQ(text("OggettoDomandeQuiz"), QStringLiteral("80"));

        // when: the first close lowers the size to the battery's
        if (backKey)
            app().pressBack();
        else
            closeSettings();
        app().advance(0.6);
        EXPECT_TRUE(shown("MessageSetup"));
        EXPECT_EQ(text("OggettoDomandeQuiz"), QStringLiteral("5"));
        okBox();

        // then: the second close takes the battery's own size
        closeSettings();
        app().advance(0.6);
        EXPECT_FALSE(shown("MessageSetup")) << backKey;
        EXPECT_FALSE(shown("MessageBox")) << backKey;
        EXPECT_EQ(Preferenze::getInt(Pref::DomandeQuiz), 5);
    }
}

TEST_F(SettingsScene, AnEmptyBatteryNeverMakesTheExamSizeZero)
{
    smallBattery(0);
    open();
    app().advance(2);
    openSettings();
    closeSettings();
    app().advance(0.6);
    EXPECT_FALSE(shown("MessageSetup"));
    EXPECT_EQ(Preferenze::getInt(Pref::DomandeQuiz), 80);
    EXPECT_EQ(g().NrDomandeQuiz, 80);
}

TEST_F(SettingsScene, StoredValuesOutsideTheirLimitsShowTheDefaults)
{
    Preferenze::plain().setInt(QStringLiteral("DomandeQuiz"), 5000);
    Preferenze::plain().setFloat(QStringLiteral("PuntiQuiz"), 0);
    Preferenze::plain().setInt(QStringLiteral("TempoQuiz"), 0);
    open();
    EXPECT_EQ(text("OggettoDomandeQuiz"), QStringLiteral("80"));
    EXPECT_EQ(text("OggettoPuntiQuiz"), QStringLiteral("0,1"));
    EXPECT_EQ(text("OggettoTempoQuiz"), QStringLiteral("60"));
    EXPECT_EQ(g().TempoQuiz, 60);
}

TEST_F(SettingsScene, TheSoundSwitchIsStoredAndSetFromCodeWithoutItsChangeAction)
{
    // given: sounds stored off; showing that value runs no change action
    Preferenze::setBool(Pref::SuonoON, false);
    open();
    EXPECT_FALSE(w("OggettoSuonoOn").toggleValue());
    EXPECT_FALSE(g().SuonoON);
    EXPECT_FALSE(app().audio().clipsPlayed().contains(g().SuonoOK));
    EXPECT_FALSE(Preferenze::getBool(Pref::SuonoON));
    app().advance(0.5);
    openSettings();

    // when: switched on
    app().audio().clear();
    ASSERT_TRUE(app().click(QStringLiteral("OggettoSuonoOn")));

    // then
    EXPECT_TRUE(g().SuonoON);
    EXPECT_EQ(Preferenze::plain().getInt(QStringLiteral("SuonoON"), -1), 1);
    EXPECT_EQ(app().audio().clipsPlayed(), QList<QString> { g().SuonoOK });

    // when: off again, silently
    app().audio().clear();
    ASSERT_TRUE(app().click(QStringLiteral("OggettoSuonoOn")));
    EXPECT_FALSE(g().SuonoON);
    EXPECT_EQ(Preferenze::plain().getInt(QStringLiteral("SuonoON"), -1), 0);
    EXPECT_TRUE(app().audio().clipsPlayed().isEmpty());

    // and a start with sounds on shows the switch on, without the OK sound
    Preferenze::setBool(Pref::SuonoON, true);
    open();
    EXPECT_TRUE(w("OggettoSuonoOn").toggleValue());
    EXPECT_FALSE(app().audio().clipsPlayed().contains(g().SuonoOK));
}

TEST_F(SettingsScene, TheChosenLanguageSurvivesARestart)
{
    const auto twoLanguages = [](engine::Engine &engine) {
        engine.localisation().addTranslations(
            QStringLiteral("English"),
            { { QStringLiteral("Uscire dall'App?"), QStringLiteral("Leave the app?") } });
    };
    // given: a first start sets Italian
    open(twoLanguages);
    EXPECT_EQ(app().engine().localisation().language(), QStringLiteral("Italian"));
    EXPECT_EQ(w("ListLingue").items(),
              (QStringList { QStringLiteral("Italian"), QStringLiteral("English") }));
    EXPECT_EQ(w("ListLingue").selection(), QStringLiteral("Italian"));
    app().advance(0.5);
    openSettings();

    // when: English is picked in the list
    ASSERT_TRUE(app().click(QStringLiteral("ListLingue")));
    w("ListLingue").as<engine::ui::PopupList>()->choose(1);
    EXPECT_EQ(app().engine().localisation().language(), QStringLiteral("English"));

    // then: the next start keeps it
    open(twoLanguages);
    EXPECT_EQ(app().engine().localisation().language(), QStringLiteral("English"));
    EXPECT_EQ(w("ListLingue").selection(), QStringLiteral("English"));
    app().advance(0.5);
    press("Back");
    EXPECT_EQ(text("MessageBoxText"), QStringLiteral("Leave the app?"));

    // and a stored language no longer offered starts in Italian
    open();
    EXPECT_EQ(app().engine().localisation().language(), QStringLiteral("Italian"));
    EXPECT_EQ(w("ListLingue").selection(), QStringLiteral("Italian"));
}

TEST_F(SettingsScene, TheThemeListShowsTheCurrentTheme)
{
    struct Case {
        int curTe;
        const char *shown;
    };
    // A stored theme outside the catalogue's range reads as the default one.
    const Case cases[]
        = { { -1, "Leather Asphalt" }, { 5, "Stone Rose" }, { 42, "Leather Asphalt" } };
    for (const Case &c : cases) {
        if (c.curTe >= 0)
            Preferenze::setInt(Pref::CurTe, c.curTe);
        open();
        EXPECT_EQ(w("OggettoSkin").selection(), QLatin1String(c.shown)) << c.curTe;
        EXPECT_EQ(w("OggettoSkin").items(),
                  QStringList({ "Metal Asphalt", "Navy Wood", "Leather Asphalt", "All Leather",
                                "Old Paper", "Stone Rose", "Metal White" }))
            << c.curTe;
        EXPECT_TRUE(w("OggettoSkin").isEnabled());
    }
}

TEST_F(SettingsScene, EachFieldHasItsHelp)
{
    struct Case {
        const char *button;
        QString text;
    };
    const Case cases[] = {
        { "HelpDomande",
          QStringLiteral("DOMANDE ESAME\n\nè il numero di domande\nnella simulazione esame\n"
                         "(valore di default = 80)") },
        { "HelpPunti",
          QStringLiteral("PUNTI ESAME\n\nè un numero decimale utilizzato per calcolare il "
                         "punteggio finale della simulazione esame, per ogni risposta esatta il "
                         "totale sarà incrementato con questo valore (valore di default = 0.1)") },
        { "HelpMinuti",
          QStringLiteral("MINUTI ESAME\n\nè la durata in minuti della simulazione esame (valore "
                         "di default = 60)") },
    };
    open();
    app().advance(0.5);
    openSettings();
    for (const Case &c : cases) {
        app().audio().clear();
        ASSERT_TRUE(app().click(QString::fromLatin1(c.button)));
        app().advance(0.3);
        EXPECT_EQ(text("MessageTitoloBoxText"), QStringLiteral("Informazioni")) << c.button;
        EXPECT_EQ(text("MessageBoxText"), c.text) << c.button;
        EXPECT_FALSE(shown("ButtonAnnulla"));
        EXPECT_TRUE(app().audio().clipsPlayed().isEmpty()) << c.button; // no error sound
        app().screenshot(QStringLiteral("impostazioni-%1.png").arg(QLatin1String(c.button)));
        okBox();
        EXPECT_TRUE(shown("MessageSetup"));
    }
}

TEST_F(SettingsScene, ThePushTokenGoesIntoTheContactWindow)
{
    // without a token there is nothing to send
    open();
    app().advance(0.5);
    openSettings();
    EXPECT_FALSE(shown("InviaToken"));

    // given
    open();
    g().TokenPushMessage = QStringLiteral("tok-123");
    app().advance(0.5);
    openSettings();

    // when
    ASSERT_TRUE(app().click(QStringLiteral("InviaToken")));
    app().advance(0.55);

    // then: the settings closed, the contact window opened and, 0.6 s on, filled
    EXPECT_FALSE(shown("MessageSetup"));
    EXPECT_TRUE(shown("MessageMessaggio"));
    EXPECT_FALSE(text("TxtMessaggio").contains(QStringLiteral("tok-123")));
    app().advance(0.1);
    EXPECT_TRUE(text("TxtMessaggio").endsWith(QStringLiteral("tok-123")));
    EXPECT_EQ(text("Intestazione"), QStringLiteral("Token per i messaggi di prova"));
}

} // namespace

namespace {

class ThreeScreens : public SettingsScene, public ::testing::WithParamInterface<QSize> { };

TEST_P(ThreeScreens, TheSettingsWithARefusalAndTheContactWindowShowEveryTextWhole)
{
    const QSize size = GetParam();
    const QString suffix = QStringLiteral("-%1x%2.png").arg(size.width()).arg(size.height());
    currentBattery(QStringLiteral("1011"), QStringLiteral("Comune di Roma - Agenti 2024"));
    open({}, size);
    app().advance(2);

    // the settings, with the refusal of a value
    openSettings();
    retype("OggettoDomandeQuiz", QStringLiteral("40")); // the battery has 49
    retype("OggettoTempoQuiz", QStringLiteral("601"));
    closeSettings();
    app().advance(0.6);
    EXPECT_EQ(text("MessageBoxText"),
              QStringLiteral("Valore non valido nella voce Tempo, è stato reimpostato a 60"));
    app().screenshot(QStringLiteral("impostazioni-errore") + suffix);
    okBox();
    app().screenshot(QStringLiteral("impostazioni") + suffix);
    closeSettings();
    app().advance(0.6);
    ASSERT_FALSE(shown("MessageSetup"));

    // the contact window, filled in
    ASSERT_TRUE(app().click(QStringLiteral("Messaggio")));
    app().advance(0.3);
    typeInto("TxtMessaggio",
             QStringLiteral("Nella domanda 12 di Diritto la risposta esatta è la B"));
    typeInto("MessaggioEmail", QStringLiteral("mario.rossi@example.it"));
    app().screenshot(QStringLiteral("contatto") + suffix);
    EXPECT_TRUE(app().textOverflows().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThreeScreens,
                         ::testing::Values(QSize(405, 720), QSize(360, 780), QSize(768, 1024)),
                         [](const auto &info) {
                             return std::to_string(info.param.width()) + "x"
                                 + std::to_string(info.param.height());
                         });

} // namespace
