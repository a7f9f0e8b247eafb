#pragma once

#include <QJsonObject>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcStorage)

namespace engine::detail {

// The entries of one preference file, a JSON object of key -> entry. A missing file holds no
// entries; a file that cannot be parsed reads as empty too, and at the next write it is kept
// aside as "<file>.corrupt" and replaced by a clean one.
class StoreFile {
public:
    explicit StoreFile(QString path)
        : file(std::move(path))
    {
    }

    QJsonObject read() const;
    // Read, change one entry (an undefined value removes it), write atomically.
    bool update(const QString &key, const QJsonValue &entry);
    const QString &path() const { return file; }

private:
    QJsonObject read(bool *corrupt) const;
    QString file;
};

} // namespace engine::detail
