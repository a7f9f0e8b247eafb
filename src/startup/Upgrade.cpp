/*
 * Runs the configuration step of the start-up screen. started() looks up the widgets and starts a
 * step that requests the remote document, while a second step brings up the progress bar if the
 * wait lasts a second. The flag InAggiornamentoDB in the global state links them: both steps, the
 * frame update and the cancel action read or lower it, and lowering it ends the wait. After an
 * answer, a failure, a timeout or a cancel, the same closing steps follow.
 */
#include "startup/Upgrade.h"

#include "core/Basedati.h"
#include "core/Config.h"
#include "core/Database.h"
#include "core/GlobalGen.h"
#include "core/GlobalState.h"
#include "core/Names.h"
#include "core/Preferences.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Engine.h"
#include "startup/BlockMessage.h"
#include "startup/DatabaseVersion.h"
#include "startup/RemoteConfig.h"
#include "startup/StartupLog.h"

#include <cmath>
#include <numbers>

namespace startup {

Upgrade::Upgrade(engine::Engine &engine)
    : Controller(engine)
    , g(&core::globalState(engine))
{
    action(QStringLiteral("AnnullaAggiornamento"), [this] { AnnullaAggiornamento(); });
}

void Upgrade::started()
{
    Presenta = find(QStringLiteral("Presenta"));
    ProgressBar = find(QStringLiteral("ProgressBar"));
    // The lookup goes through ProgressBar, which must therefore be found first.
    Scorrimento = ProgressBar.find(QStringLiteral("Scorrimento"));
    OggettoDbVer = find(QStringLiteral("OggettoDbVer"));

    AggiornaDescVerDatabase();
    RipristinaDaPreferenze(*g);
    if (!g->MessaggioBlocco.isEmpty())
        Presenta.find(QStringLiteral("Testo")).setText(g->MessaggioBlocco);
    ProgressBar.setActive(false);
    start(aggiornaDatabase_e_settings());
    // The first opening of the main database in the run: provisions it from the package.
    try {
        // A DbError is only logged here, so the start-up screen carries on.
        g->InitMateria();
    } catch (const core::DbError &error) {
        qCWarning(lcStartup).noquote() << "InitMateria: " + error.message();
    }
}

void Upgrade::update()
{
    // Both tests are needed: during the first second the flag is up while the bar is still hidden.
    if (!g->InAggiornamentoDB || !ProgressBar.isActive())
        return;
    const double progress = richiesta.progress();
    ProgressBar.setValue(progress, false);
    // No size known yet (no answer, or one without a length): the segment sweeps to and fro.
    Scorrimento.setActive(progress <= 0);
    if (progress <= 0) {
        // Half the free width: a bar 300 wide with a segment 60 wide gives offsets from -120 to
        // 120.
        const double reach = (ProgressBar.size().width() - Scorrimento.size().width()) / 2;
        // At time 0 the segment is at -reach, at 0.8 s turn is pi and it is at +reach, and at 1.6
        // s it is back.
        const double turn = 2 * std::numbers::pi * scheduler().time() / periodoScorrimento;
        Scorrimento.setLocalPosition(
            { -reach * std::cos(turn) / engine::Widget::pixelsPerUnit, 0 });
    }
}

void Upgrade::AggiornaDescVerDatabase()
{
    OggettoDbVer.setText(DescVerDatabase(VersioneApp(), g->VersioneDb,
                                         core::Preferenze::getInt(core::Pref::LastDbVer)));
}

void Upgrade::AnnullaAggiornamento()
{
    // Only lowers the flag: the waiting step sees it at its next check and skips the document,
    // even one that has just arrived.
    g->InAggiornamentoDB = false;
}

engine::Step Upgrade::aggiornaDatabase_e_settings()
{
    g->InAggiornamentoDB = true;
    start(visualizzinRitardo());
    richiesta = engine().network().get(indirizzoDocumento(core::Config::current()),
                                       engine::RequestLimits::page());
    const double scadenza = scheduler().time() + tempoMassimoRichiesta;

    while (!richiesta.isDone() && g->InAggiornamentoDB && scheduler().time() < scadenza)
        co_await engine::nextFrame();

    // An unfinished request with the flag still up means the deadline passed. A cancel before the
    // answer matches no branch and logs nothing.
    if (!richiesta.isDone() && g->InAggiornamentoDB)
        qCWarning(lcStartup) << "The configuration document did not arrive in time";
    else if (richiesta.isDone() && richiesta.failed())
        qCInfo(lcStartup).noquote() << "Configuration document: " + richiesta.error();
    else if (richiesta.isDone() && g->InAggiornamentoDB)
        ApplicaDocumento(*g, richiesta.text()); // the document never installs a database

    // Lowered on every way out, so a visualizzinRitardo() still in its one-second wait does not
    // show the bar afterwards.
    g->InAggiornamentoDB = false;
    ProgressBar.setActive(false);
    AggiornaDescVerDatabase();
    {
        // The block closes and destroys this connection before AggiornaStrutturaDatabase() runs.
        core::Basedati db(core::NomeDB(QString()));
        if (db.con)
            db.con->close();
    }
    AggiornaStrutturaDatabase(*g);
}

engine::Step Upgrade::visualizzinRitardo()
{
    co_await engine::waitSeconds(1.0);
    // When the wait ended within the first second, the flag is down and Presenta stays in place of
    // the bar.
    if (g->InAggiornamentoDB) {
        Presenta.setActive(false);
        ProgressBar.setActive(true);
    }
}

} // namespace startup
