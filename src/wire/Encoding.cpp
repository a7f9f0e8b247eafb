#include "wire/Encoding.h"

#include <QStringDecoder>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace wire {

namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char *utf16 = "UTF-16LE";
#else
constexpr const char *utf16 = "UTF-16BE";
#endif

// One conversion descriptor per call: iconv_t is not shareable between threads, and glibc
// keeps the loaded converter, so opening one is cheap.
class Converter {
public:
    Converter(const char *to, const char *from)
        : handle(iconv_open(to, from))
    {
        if (handle == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(handle); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts all of the input into out (grown as needed) and flushes the converter's
    // open state (an unfinished base64 run); false on an invalid or incomplete input.
    bool convert(const char *input, size_t inputSize, QByteArray &out)
    {
        char *in = const_cast<char *>(input);
        size_t inLeft = inputSize;
        qsizetype used = 0;
        const auto step = [&](bool flush) {
            char *outPtr = out.data() + used;
            size_t outLeft = size_t(out.size() - used);
            const size_t result = flush ? iconv(handle, nullptr, nullptr, &outPtr, &outLeft)
                                        : iconv(handle, &in, &inLeft, &outPtr, &outLeft);
            used = outPtr - out.data();
            if (result != size_t(-1))
                return true;
            if (errno != E2BIG)
                return false; // EILSEQ or EINVAL: not in the source encoding
            out.resize(out.size() * 2 + 64);
            return true;
        };
        while (inLeft > 0)
            if (!step(false))
                return false;
        qsizetype before = -1;
        while (before != out.size()) { // repeat the flush only when it ran out of room
            before = out.size();
            if (!step(true))
                return false;
        }
        out.truncate(used);
        return true;
    }

private:
    iconv_t handle;
};

} // namespace

QByteArray encodeUtf7(const QString &text)
{
    Converter converter("UTF-7", utf16);
    // Most characters of Italian text are direct; a base64 run costs 8/3 bytes per unit.
    QByteArray out(text.size() * 3 / 2 + 64, Qt::Uninitialized);
    if (!converter.convert(reinterpret_cast<const char *>(text.utf16()), size_t(text.size()) * 2,
                           out))
        throw std::invalid_argument("text is not valid UTF-16 and cannot be written as UTF-7");
    return out;
}

std::optional<QString> decodeUtf7(const QByteArray &bytes)
{
    Converter converter(utf16, "UTF-7");
    // Every UTF-7 byte yields at most one UTF-16 unit.
    QByteArray out(bytes.size() * 2 + 16, Qt::Uninitialized);
    if (!converter.convert(bytes.constData(), size_t(bytes.size()), out))
        return std::nullopt;
    return QString(reinterpret_cast<const QChar *>(out.constData()), out.size() / 2);
}

std::optional<QString> decodeUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace wire
