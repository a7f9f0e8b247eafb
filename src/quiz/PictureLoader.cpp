/*
 * Loads the picture named by the picture row's label and sizes the widget to fit it.
 * CaricaImmagine() chooses between clearing, downloading and the placeholder, and each choice
 * finishes in a delayed step. The steps share the loads counter: a step carries the number it was
 * started with and gives up if a newer load has begun. bind() must run before the first load.
 */
#include "quiz/PictureLoader.h"

#include "core/Config.h"
#include "core/Connectivity.h"
#include "engine/loop/Waits.h"
#include "engine/scene/Controller.h"
#include "engine/services/Network.h"
#include "quiz/PictureRules.h"
#include "quiz/QuizLog.h"
#include "quiz/Texts.h"
#include "wire/Pictures.h"

#include <QBuffer>
#include <QImageReader>

namespace quiz {

namespace {
const QString segnaposto = QStringLiteral("Personalizzazione/picture");
// A question picture: a page's time, and room for a large photograph.
constexpr engine::RequestLimits pictureLimits { 15000, qint64(4) << 20 };
} // namespace

PictureLoader::PictureLoader(engine::Controller &screen, engine::Network &network,
                             const core::Config &config, Message errorMessage)
    : screen(screen)
    , network(network)
    , config(config)
    , errorMessage(std::move(errorMessage))
{
}

void PictureLoader::bind(const engine::Widget &row)
{
    label = row.child(0);
    picture = row.child(1);
    hint = picture.child(0);
}

void PictureLoader::CaricaImmagine()
{
    // Counted before the reference is examined, so even a question without a picture cancels a
    // download still under way for the previous one.
    const int load = ++loads;
    const QString reference = label.text();
    if (reference.isEmpty()) {
        screen.start(clearPicture(load));
        return;
    }
    if (!isPictureFileName(reference)) {
        qCWarning(lcQuiz).noquote() << "Picture reference refused, not a file name:" << reference;
        screen.start(clearPicture(load));
        return;
    }
    if (core::isInternetAvailable(network, config)) {
        hint.setActive(false);
        screen.start(download(wire::pictureAddress(config.ParolaI, reference), load));
        return;
    }
    errorMessage(texts::connessioneMancante);
    // The picture itself is replaced at the end of the frame; placeholder() sets the hint and the
    // height at once.
    screen.start(showPlaceholder(load));
    placeholder();
}

void PictureLoader::placeholder()
{
    hint.setActive(true);
    picture.setSize({ picture.size().width(), double(placeholderHeight) });
}

engine::Step PictureLoader::clearPicture(int load)
{
    co_await engine::endOfFrame();
    if (load != loads)
        co_return;
    picture.clearPicture();
    picture.setSize({ picture.size().width(), 0 });
}

engine::Step PictureLoader::showPlaceholder(int load)
{
    co_await engine::endOfFrame();
    if (load != loads)
        co_return;
    picture.setPicture(segnaposto);
    picture.setSize({ picture.size().width(), double(placeholderHeight) });
}

// The address is taken by value because the caller's string is a temporary; a reference would
// dangle once the step suspends.
engine::Step PictureLoader::download(QString address, int load)
{
    const engine::Request request = network.get(QUrl(address), pictureLimits);
    co_await request;
    if (load != loads) // the question changed meanwhile
        co_return;
    // A failed request becomes empty bytes, which yield no valid image size and so no height,
    // sending it down the same placeholder branch as a damaged image.
    const QByteArray bytes = request.failed() ? QByteArray() : request.bytes();
    QBuffer buffer;
    buffer.setData(bytes);
    const std::optional<int> height
        = pictureHeight(int(picture.size().width()), QImageReader(&buffer).size());
    // The height is tested first, so setPictureBytes() is tried only on data whose size could be
    // read.
    if (!height || !picture.setPictureBytes(bytes)) {
        qCWarning(lcQuiz).noquote()
            << "Picture" << address
            << "not received:" << (request.failed() ? request.error() : QStringLiteral("no image"));
        picture.setPicture(segnaposto);
        placeholder();
        co_return;
    }
    picture.setSize({ picture.size().width(), double(*height) });
}

} // namespace quiz
