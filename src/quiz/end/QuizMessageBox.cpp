/*
 * Runs the one message box, with openings going through apri() to mostra() and closings through
 * chiudi() to a delayed step. The number in generation ties a close step to the opening it belongs
 * to, and waiting holds one box back while the review request is up.
 */
#include "quiz/end/QuizMessageBox.h"

#include "engine/loop/Component.h"
#include "engine/loop/Waits.h"

namespace quiz::end {

namespace {
const QString tipoRecensione = QStringLiteral("feedback");
}

QuizMessageBox::QuizMessageBox(engine::Component &owner, EndScreen &screen)
    : owner(owner)
    , screen(screen)
{
}

void QuizMessageBox::apri(const QString &tipoBox, const BoxLook &look, std::optional<Suono> suono)
{
    const bool reviewUp = shown && !closing && tipo == tipoRecensione;
    if (reviewUp && tipoBox != tipoRecensione) {
        waiting = Opening { tipoBox, look, suono };
        return;
    }
    mostra({ tipoBox, look, suono });
}

void QuizMessageBox::mostra(const Opening &opening)
{
    ++generation;
    closing = false;
    tipo = opening.tipo;
    screen.mostraBox(opening.look);
    shown = true;
    if (opening.suono)
        screen.suona(*opening.suono);
}

void QuizMessageBox::Message1button(const QString &t, bool errore, const QString &tipoBox)
{
    apri(tipoBox, BoxLook { t, false, BoxPicture::Nessuna, false },
         errore ? std::optional(Suono::Errore) : std::nullopt);
}

void QuizMessageBox::Message2button(const QString &t, const QString &tipoBox, BoxPicture immagine)
{
    apri(tipoBox, BoxLook { t, true, immagine, false }, Suono::ApreFinestra);
}

void QuizMessageBox::chiudi()
{
    screen.chiudiBox();
    tipo.clear();
    closing = true;
    // The step keeps the number of this opening. If a box opened as 3 is closed and another opens
    // as 4 within 0.4 s, the step wakes with 3 and leaves the new box alone.
    owner.start(passoChiusura(generation));
}

engine::Step QuizMessageBox::passoChiusura(int generazione)
{
    co_await engine::waitSeconds(attesaChiusura);
    const bool overtaken = generazione != generation;
    if (!overtaken) {
        screen.nascondiBox();
        shown = false;
        closing = false;
    }
    if (dopoChiusura)
        dopoChiusura();
    // An overtaken step leaves the waiting box in place; it shows after the close step of the box
    // that overtook it.
    if (!overtaken && waiting) {
        const Opening next = *std::exchange(waiting, std::nullopt);
        apri(next.tipo, next.look, next.suono);
    }
}

} // namespace quiz::end
