#pragma once

#include "engine/loop/Step.h"
#include "quiz/end/EndScreen.h"

#include <QString>
#include <functional>
#include <optional>

namespace engine {
class Component;
}

// The quiz screen's one message box: its looks, its message type (TipoMsgBox) and its close
// step. What OK does for each type is the caller's.
namespace quiz::end {

class QuizMessageBox {
public:
    // The close step hides the box this long after "Chiudi".
    static constexpr double attesaChiusura = 0.4;

    QuizMessageBox(engine::Component &owner, EndScreen &screen);

    // Opens the box with a type and a look, playing `suono` when it shows. Opening cancels a
    // close still under way. While the review request is up, any other box waits until the
    // request has closed (the last one to arrive shows), so its OK never opens the store page.
    void apri(const QString &tipo, const BoxLook &look, std::optional<Suono> suono);

    // A message with OK alone, centred; the error sound when `errore`.
    void Message1button(const QString &t, bool errore, const QString &tipo = {});
    // A question with OK and Annulla, with the window-opening sound.
    void Message2button(const QString &t, const QString &tipo,
                        BoxPicture immagine = BoxPicture::Nessuna);

    // Fires "Chiudi", clears the type and starts the close step.
    void chiudi();

    const QString &TipoMsgBox() const { return tipo; }
    void setTipoMsgBox(const QString &value) { tipo = value; }
    // Shown, its closing animation included.
    bool aperto() const { return shown; }
    bool inChiusura() const { return closing; }

    // Runs at the end of every close step, after the box has gone.
    std::function<void()> dopoChiusura;

private:
    struct Opening {
        QString tipo;
        BoxLook look;
        std::optional<Suono> suono;
    };
    engine::Step passoChiusura(int generazione);
    void mostra(const Opening &opening);

    engine::Component &owner;
    EndScreen &screen;
    QString tipo;
    bool shown = false;
    bool closing = false;
    int generation = 0; // grows with every opening, so a close step knows it was overtaken
    std::optional<Opening> waiting;
};

} // namespace quiz::end
