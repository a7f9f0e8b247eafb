#pragma once

#include "engine/scene/Controller.h"
#include "engine/services/Network.h"

namespace core {
class GlobalGen;
}

namespace startup {

// The configuration step of the start-up screen: the version label, the stored block message,
// the remote configuration document and the first opening of the main database.
class Upgrade : public engine::Controller {
public:
    // A configuration request still unanswered after this many seconds counts as failed, so
    // a server that never answers cannot hold the start-up screen.
    static constexpr double tempoMassimoRichiesta = 15.0;
    // One sweep of the progress bar's segment there and back, while no progress is known.
    static constexpr double periodoScorrimento = 1.6;

    explicit Upgrade(engine::Engine &engine);

    void started() override;
    void update() override;

    void AggiornaDescVerDatabase();
    void AnnullaAggiornamento();
    // The configuration request has its answer (or its failure).
    bool richiestaCompletata() const { return richiesta.isDone(); }

private:
    engine::Step aggiornaDatabase_e_settings();
    engine::Step visualizzinRitardo();

    core::GlobalGen *g = nullptr;
    engine::Widget Presenta, ProgressBar, Scorrimento, OggettoDbVer;
    engine::Request richiesta;
};

} // namespace startup
