/*
 * Runs the settings window by registering its operations as named actions of the main screen,
 * which the scene's controls call. Setup loads the stored question count and opens the window;
 * SetupEsci closes it, but only after the exam values pass the shared validation, which reaches
 * the fields through the SetupFields adapter. The sound switch and the language list act at once
 * and do not wait for the closing. The token action chains the closing, the contact window's hook
 * and a delayed coroutine that fills in the text.
 */
#include "mainmenu/Settings.h"

#include "core/GlobalGen.h"
#include "core/Preferences.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Engine.h"
#include "mainmenu/DashboardFigures.h"
#include "mainmenu/Languages.h"
#include "mainmenu/MenuMain.h"
#include "mainmenu/SettingsValidation.h"

namespace mainmenu {

using core::Preferenze;
namespace Pref = core::Pref;

namespace {
const QString window = QStringLiteral("MessageSetup");
const QString infoTitle = QStringLiteral("Informazioni");

// The validation's view of the window: its three fields and the refusal box.
class SetupFields : public SettingsScreen {
public:
    explicit SetupFields(MenuMain &menu)
        : menu(menu)
    {
    }
    QString questionsField() const override { return field("OggettoDomandeQuiz").text(); }
    QString pointsField() const override { return field("OggettoPuntiQuiz").text(); }
    QString minutesField() const override { return field("OggettoTempoQuiz").text(); }
    void setQuestionsField(const QString &text) override { set("OggettoDomandeQuiz", text); }
    void setPointsField(const QString &text) override { set("OggettoPuntiQuiz", text); }
    void setMinutesField(const QString &text) override { set("OggettoTempoQuiz", text); }
    void refuse(const QString &message) override
    {
        menu.messageBox().Message1button(QStringLiteral("Attenzione"), message, true);
    }

private:
    // Looks the widget up by name at every access, so the adapter holds no widget between calls
    // and can be built afresh for each validation.
    engine::Widget field(const char *name) const { return menu.find(QString::fromLatin1(name)); }
    void set(const char *name, const QString &text) const { field(name).setInputText(text, false); }

    MenuMain &menu;
};
} // namespace

Settings::Settings(MenuMain &menu)
    : menu(menu)
{
    menu.registerAction(QStringLiteral("Setup"), [this] { Setup(); });
    menu.registerAction(QStringLiteral("SetupEsci"), [this] { SetupEsci(); });
    menu.registerAction(QStringLiteral("SalvaImpostazioneAudio"),
                        [this] { SalvaImpostazioneAudio(); });
    menu.registerAction(QStringLiteral("ListOnChange"), [this] { ListOnChange(); });
    // Inside the constructor a plain menu would name the parameter, which the lambda does not
    // capture; this->menu reaches the member, which is still there when the action runs later.
    menu.registerAction(QStringLiteral("InitLingue"),
                        [this] { InitLingue(this->menu.engine().localisation()); });
    menu.registerAction(QStringLiteral("HelpDomande"), [this] { HelpDomande(); });
    menu.registerAction(QStringLiteral("HelpPunti"), [this] { HelpPunti(); });
    menu.registerAction(QStringLiteral("HelpMinuti"), [this] { HelpMinuti(); });
    menu.registerAction(QStringLiteral("InviaTokenPushMessage"),
                        [this] { InviaTokenPushMessage(); });
}

void Settings::started()
{
    // The list offers the languages the service knows and shows the current one; set from
    // here, it raises no change.
    const engine::Localisation &languages = menu.engine().localisation();
    const engine::Widget list = menu.find(QStringLiteral("ListLingue"));
    list.setItems(languages.languages());
    list.setSelection(languages.language(), false);
}

void Settings::Setup()
{
    core::GlobalGen &g = menu.g();
    // The preference is copied into the state first, so the field, the state and the stored value
    // agree when the window opens. Of the three exam fields, this is the one written here.
    g.NrDomandeQuiz = Preferenze::getInt(Pref::DomandeQuiz);
    menu.find(QStringLiteral("OggettoDomandeQuiz"))
        .setInputText(QString::number(g.NrDomandeQuiz), false);
    // The token button shows only while there is a token to send.
    menu.find(QStringLiteral("InviaToken")).setActive(!g.TokenPushMessage.isEmpty());
    menu.windows().open(window);
}

void Settings::SetupEsci()
{
    if (!salvaImpostazione())
        return; // the window stays, with the refusal on top
    menu.find(window).setActive(true);
    menu.windows().close(window);
    // Reached only after an accepted closing, when the state already holds the validated values.
    menu.hook(QStringLiteral("initLancetta"));
}

bool Settings::salvaImpostazione()
{
    SetupFields fields(menu);
    // The namespace must be written out: a plain salvaImpostazione would find this member, which
    // takes no arguments. The battery's question count is read anew at each closing, so a change
    // of battery since the last one counts.
    return mainmenu::salvaImpostazione(menu.g(), fields, domandeBatteria(menu.Last_Id_Concorso()));
}

void Settings::SalvaImpostazioneAudio()
{
    const engine::Widget toggle = menu.find(QStringLiteral("OggettoSuonoOn"));
    menu.g().SuonoON = toggle.toggleValue();
    Preferenze::setBool(Pref::SuonoON, menu.g().SuonoON);
    // Called once the state and the preference hold the new value. The sound plays only for a
    // switch turned on, so turning it on is heard and turning it off is silent.
    EffettiSonori(toggle);
}

void Settings::EffettiSonori(const engine::Widget &toggle)
{
    if (toggle.toggleValue())
        menu.suona(menu.g().SuonoOK);
}

void Settings::ListOnChange()
{
    const engine::Widget list = menu.find(QStringLiteral("ListLingue"));
    engine::Localisation &languages = menu.engine().localisation();
    // When the choice is refused, the list goes back to the language still in use; the false keeps
    // this correction from raising another change and coming back here.
    if (!chooseLanguage(languages, list.selection()))
        list.setSelection(languages.language(), false);
}

// The default shown here comes from the state, while HelpPunti and HelpMinuti spell out 0.1 and 60
// in their texts. Those two must be changed together with defaultPoints and defaultMinutes.
void Settings::HelpDomande()
{
    menu.messageBox().Message1button(
        infoTitle,
        QStringLiteral("DOMANDE ESAME\n\nè il numero di domande\nnella simulazione esame\n"
                       "(valore di default = ")
            + QString::number(menu.g().NrDomandeQuiz_Def) + QStringLiteral(")"),
        false);
}

void Settings::HelpPunti()
{
    menu.messageBox().Message1button(
        infoTitle,
        QStringLiteral("PUNTI ESAME\n\nè un numero decimale utilizzato per calcolare il punteggio "
                       "finale della simulazione esame, per ogni risposta esatta il totale sarà "
                       "incrementato con questo valore (valore di default = 0.1)"),
        false);
}

void Settings::HelpMinuti()
{
    menu.messageBox().Message1button(
        infoTitle,
        QStringLiteral("MINUTI ESAME\n\nè la durata in minuti della simulazione esame (valore "
                       "di default = 60)"),
        false);
}

void Settings::InviaTokenPushMessage()
{
    SetupEsci();
    menu.hook(QStringLiteral("Messaggio"));
    menu.start(writeToken());
}

// A coroutine that menu.start drives: the wait suspends it without blocking the screen. The
// widgets are looked up and the token is read after the wait, so they are the ones current at that
// moment. It uses this after resuming, so the part must outlive the wait.
engine::Step Settings::writeToken()
{
    co_await engine::waitSeconds(tokenDelay);
    menu.find(QStringLiteral("TxtMessaggio"))
        .setInputText(QStringLiteral("Vi chiedo di registrare questo dispositivo per ricevere i "
                                     "messaggi di prova. Token: ")
                          + menu.g().TokenPushMessage,
                      true);
    menu.find(QStringLiteral("Intestazione"))
        .setText(QStringLiteral("Token per i messaggi di prova"));
}

} // namespace mainmenu
