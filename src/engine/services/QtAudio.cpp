/*
 * Plays WAV clips by preparing the samples in memory and letting the audio device pull them from
 * there. A path goes through clip(), which decodes it once and keeps the result, then through
 * render(), which applies volume and pitch, and ends in a QBuffer read by a QAudioSink. Channels
 * hold a reference to their QtAudio for its clip cache, so that object must still exist whenever
 * they play. One-shot sounds borrow channels from a small pool that grows on demand.
 */
#include "engine/services/QtAudio.h"

#include "engine/log/Categories.h"
#include "engine/services/Resources.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtEndian>
#include <cmath>

namespace engine {

namespace {
class QtChannel : public AudioChannel {
public:
    explicit QtChannel(QtAudio &owner)
        : owner(owner)
    {
    }
    ~QtChannel() override { stop(); }

    void play(const SoundClip &path, double volume, double pitch, bool loop) override
    {
        // The previous sound ends first, even when the new clip then turns out to be empty or
        // unsupported.
        stop();
        const QtAudio::Pcm &pcm = owner.clip(path);
        if (pcm.samples.isEmpty() || !owner.hasDevice())
            return;
        QAudioFormat format;
        format.setSampleRate(pcm.sampleRate);
        format.setChannelCount(pcm.channels);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!device.isFormatSupported(format)) {
            qCWarning(lcAudio).noquote() << "Audio format not supported for" << path;
            return;
        }
        buffer = std::make_unique<QBuffer>();
        buffer->setData(QtAudio::render(pcm, volume, pitch));
        buffer->open(QIODevice::ReadOnly);
        sink = std::make_unique<QAudioSink>(device, format);
        looping = loop;
        // The sink goes idle when the buffer runs out of data: a looping clip is rewound, another
        // one is stopped.
        QObject::connect(sink.get(), &QAudioSink::stateChanged, sink.get(),
                         [this](QAudio::State state) {
                             if (state == QAudio::IdleState && looping && buffer) {
                                 buffer->seek(0);
                             } else if (state == QAudio::IdleState && sink) {
                                 sink->stop();
                             }
                         });
        sink->start(buffer.get());
    }
    void stop() override
    {
        if (sink)
            sink->stop();
        // The sink reads from the buffer through a plain pointer, so it must go before the buffer
        // does.
        sink.reset();
        buffer.reset();
    }
    bool isPlaying() const override { return sink && sink->state() == QAudio::ActiveState; }

private:
    QtAudio &owner;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QAudioSink> sink;
    bool looping = false;
};
} // namespace

QtAudio::QtAudio()
{
    deviceFound = !QMediaDevices::defaultAudioOutput().isNull();
    if (!deviceFound)
        qCInfo(lcAudio) << "No audio device: sounds are silent";
}

QtAudio::~QtAudio() = default;

std::unique_ptr<AudioChannel> QtAudio::createChannel()
{
    return std::make_unique<QtChannel>(*this);
}

void QtAudio::playOneShot(const SoundClip &path, double volume, double pitch)
{
    if (!deviceFound)
        return;
    AudioChannel *free = nullptr;
    for (auto &channel : oneShots) {
        if (!channel->isPlaying()) {
            free = channel.get();
            break;
        }
    }
    // At most eight one-shots sound together; with all eight active, a ninth is dropped rather
    // than cutting one off.
    if (!free && oneShots.size() < 8) {
        oneShots.push_back(createChannel());
        free = oneShots.back().get();
    }
    if (free)
        free->play(path, volume, pitch);
}

// The returned reference points into the hash, and a later insertion may move the entries, so use
// it before asking for another clip.
const QtAudio::Pcm &QtAudio::clip(const SoundClip &path)
{
    auto it = clips.find(path);
    if (it == clips.end()) {
        Pcm pcm = decodeWav(Resources::bytes(path));
        if (pcm.samples.isEmpty())
            qCWarning(lcAudio).noquote() << "Sound clip missing or unreadable:" << path;
        // A failed decode is stored too, so a missing clip is warned about once and not read
        // again.
        it = clips.insert(path, pcm);
    }
    return *it;
}

QtAudio::Pcm QtAudio::decodeWav(const QByteArray &file)
{
    Pcm pcm;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return pcm;
    const auto u16
        = [&](qsizetype at) { return qFromLittleEndian<quint16>(file.constData() + at); };
    const auto u32
        = [&](qsizetype at) { return qFromLittleEndian<quint32>(file.constData() + at); };
    qsizetype at = 12;
    bool pcm16 = false;
    // Walks the chunks, each an 8-byte header (id, length) and its body. A length that runs past
    // the end of the file stops the walk, and what was read before it is kept.
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype length = u32(at + 4);
        const qsizetype body = at + 8;
        if (body + length > file.size())
            break;
        // The 16-byte minimum keeps the read at offset 14 inside the chunk. Samples count only
        // after a format chunk has declared 16-bit PCM.
        if (id == "fmt " && length >= 16) {
            pcm16 = u16(body) == 1 && u16(body + 14) == 16;
            pcm.channels = u16(body + 2);
            pcm.sampleRate = int(u32(body + 4));
        } else if (id == "data" && pcm16) {
            // Cuts a trailing partial frame: in stereo a frame is 4 bytes, so 10 bytes of data
            // give 8.
            pcm.samples = file.mid(body, length - length % (2 * qMax(1, pcm.channels)));
        }
        // Chunks start at even offsets, so an odd length has a padding byte: a body at 20 of
        // length 5 puts the next header at 26.
        at = body + length + (length & 1);
    }
    if (!pcm16 || pcm.channels < 1 || pcm.sampleRate <= 0)
        return {};
    return pcm;
}

QByteArray QtAudio::render(const Pcm &pcm, double volume, double pitch)
{
    const int channels = qMax(1, pcm.channels);
    const qsizetype frames = pcm.samples.size() / (2 * channels);
    // A pitch of 0.01 or less, zero and negatives included, plays at normal speed, which also
    // keeps the division below sound.
    const double rate = pitch > 0.01 ? pitch : 1.0;
    const double gain = qBound(0.0, volume, 1.0);
    const auto *in = reinterpret_cast<const qint16 *>(pcm.samples.constData());
    // Pitch changes the duration as well: 4 frames give 2 at pitch 2 and 8 at pitch 0.5.
    const qsizetype outFrames = qsizetype(std::floor(frames / rate));
    QByteArray out(outFrames * channels * 2, Qt::Uninitialized);
    auto *dst = reinterpret_cast<qint16 *>(out.data());
    for (qsizetype f = 0; f < outFrames; ++f) {
        const double source = f * rate;
        const qsizetype i = qsizetype(source);
        const double frac = source - i;
        for (int c = 0; c < channels; ++c) {
            const double a = in[i * channels + c];
            // Blends linearly between two neighbouring frames; the last frame has no successor and
            // is held. With a = 100, b = 200, frac = 0.5 and gain = 0.5 the result is 75.
            const double b = i + 1 < frames ? in[(i + 1) * channels + c] : a;
            dst[f * channels + c] = qint16(qBound(-32768.0, (a + (b - a) * frac) * gain, 32767.0));
        }
    }
    return out;
}

} // namespace engine
