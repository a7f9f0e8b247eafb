#include "startup/SplashScreen.h"

#include "core/GlobalGen.h"
#include "core/GlobalState.h"
#include "core/Preferences.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Engine.h"

namespace startup {

SplashScreen::SplashScreen(engine::Engine &engine)
    : Controller(engine)
    , AClip(QStringLiteral("Sounds/apre_quiz.wav"))
    , g(&core::globalState(engine))
{
    action(QStringLiteral("Esci"), [this] { Esci(); });
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::started()
{
    Asource = engine().audio().createChannel();
    Orvana = find(QStringLiteral("Orvana"));
    Presenta = find(QStringLiteral("Presenta"));
    Logo = find(QStringLiteral("Logo"));
    Zelto = find(QStringLiteral("Zelto"));
    for (const engine::Widget &w : { Orvana, Presenta, Logo, Zelto })
        w.setActive(false);
    start(ShowPresenta());
}

engine::Step SplashScreen::ShowPresenta()
{
    start(Suona());
    Orvana.setActive(true);
    co_await engine::waitSeconds(0.6);
    // The main screen is made while the presentation runs (after its first frames are on
    // screen), so it comes on screen at once.
    engine().scenes().prepare(QStringLiteral("Main"));
    Presenta.setActive(true);
    co_await engine::waitSeconds(0.7);
    Logo.setActive(true);
    Zelto.setActive(true);
    co_await engine::waitSeconds(3.0);
    while (g->InAggiornamentoDB)
        co_await engine::nextFrame();
    if (!g->MessaggioBlocco.isEmpty()) {
        // The block stays on screen: the progress display may have hidden the text meanwhile.
        Presenta.find(QStringLiteral("Testo")).setText(g->MessaggioBlocco);
        Presenta.setActive(true);
        co_return;
    }
    CaricaMain();
}

engine::Step SplashScreen::Suona()
{
    co_await engine::waitSeconds(0.2);
    if (core::Preferenze::plain().getInt(core::Pref::SuonoON.name(), 1) == 1 && Asource)
        Asource->play(AClip, g->Volume, 1.0);
}

void SplashScreen::CaricaMain()
{
    engine().scenes().load(QStringLiteral("Main"));
}

void SplashScreen::Esci()
{
    if (g->MessaggioBlocco.isEmpty() && !g->InAggiornamentoDB)
        CaricaMain();
}

} // namespace startup
