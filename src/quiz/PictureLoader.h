#pragma once

#include "engine/loop/Step.h"
#include "engine/ui/Widget.h"

#include <QString>
#include <functional>

namespace core {
struct Config;
}
namespace engine {
class Controller;
class Network;
} // namespace engine

namespace quiz {

// The picture of the question on screen (CaricaImmagine): with a connection it is fetched from
// the maker's server, without one the placeholder and its hint are shown with a message; a tap
// on the picture loads it again.
class PictureLoader {
public:
    using Message = std::function<void(const QString &text)>;

    PictureLoader(engine::Controller &screen, engine::Network &network, const core::Config &config,
                  Message errorMessage);

    // The picture row "00Imm": its hidden label (the reference), the picture and its hint.
    void bind(const engine::Widget &row);
    void CaricaImmagine();

private:
    engine::Step clearPicture(int load);
    engine::Step showPlaceholder(int load);
    engine::Step download(QString address, int load);
    void placeholder();

    engine::Controller &screen;
    engine::Network &network;
    const core::Config &config;
    Message errorMessage;
    engine::Widget label;
    engine::Widget picture;
    engine::Widget hint;
    int loads = 0; // a picture that arrives for an earlier load is dropped
};

} // namespace quiz
