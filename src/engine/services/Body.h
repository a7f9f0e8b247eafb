#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>
#include <optional>

namespace engine {

// The body of an answer: held in memory, or, when it is large, in an unnamed temporary file
// that goes when its last copy does (a kill leaves nothing behind). Read a piece at a time, from
// any thread; copies share what they hold.
class Body {
public:
    Body() = default;
    explicit Body(QByteArray bytes)
        : bytes(std::move(bytes))
    {
    }
    // An empty body in a temporary file; none when no file can be made.
    static std::optional<Body> inTemporaryFile();

    // False when the file cannot take the bytes (a full storage): what it holds then is unsure.
    bool append(QByteArrayView more);
    qint64 size() const;
    bool inFile() const { return file != nullptr; }
    // At most `length` bytes from `offset`; fewer at the end.
    QByteArray read(qint64 offset, qint64 length) const;
    QByteArray all() const { return read(0, size()); }

private:
    struct File;
    QByteArray bytes;
    std::shared_ptr<File> file;
};

} // namespace engine
