#pragma once

#include "engine/storage/StoreFile.h"

#include <QString>

namespace engine {

// The ordinary preference store: integers, floats and strings under string keys, kept in one
// file. Every write reaches the file at once (atomically); a value of another type than the
// one asked for, like a missing one, reads as the given default.
class PlainStore {
public:
    explicit PlainStore(const QString &filePath)
        : file(filePath)
    {
    }

    int getInt(const QString &key, int defaultValue = 0) const;
    float getFloat(const QString &key, float defaultValue = 0.0f) const;
    QString getString(const QString &key, const QString &defaultValue = {}) const;
    bool hasKey(const QString &key) const;

    // Each returns false, with a log line, when the file could not be written.
    bool setInt(const QString &key, int value);
    bool setFloat(const QString &key, float value);
    bool setString(const QString &key, const QString &value);
    bool deleteKey(const QString &key);

    const QString &filePath() const { return file.path(); }

private:
    QJsonValue value(const QString &key, const char *type) const;
    bool set(const QString &key, const char *type, const QJsonValue &value);

    detail::StoreFile file;
};

} // namespace engine
