#pragma once

#include "engine/storage/StoreFile.h"

#include <QByteArray>
#include <QString>

namespace engine {

// The protected preference store: each value is sealed with HMAC-SHA256 under a configured
// key, over the format version, the key name, the type and the value. A value edited in the
// file, moved under another key, stripped of its seal or written in an older format fails
// the check and reads as the default, exactly like a value that was never stored.
class ProtectedStore {
public:
    ProtectedStore(const QString &filePath, const QByteArray &sealKey)
        : file(filePath)
        , key(sealKey)
    {
    }

    int getInt(const QString &name, int defaultValue = 0) const;
    float getFloat(const QString &name, float defaultValue = 0.0f) const;
    bool getBool(const QString &name, bool defaultValue = false) const;
    QString getString(const QString &name, const QString &defaultValue = {}) const;

    // Each returns false, with a log line, when the file could not be written.
    bool setInt(const QString &name, int value);
    bool setFloat(const QString &name, float value);
    bool setBool(const QString &name, bool value);
    bool setString(const QString &name, const QString &value);
    bool deleteKey(const QString &name);

    const QString &filePath() const { return file.path(); }

private:
    // The stored text of a value whose seal holds, or a null string.
    QString open(const QString &name, const char *type) const;
    bool seal(const QString &name, const char *type, const QString &value);
    QByteArray sealOf(const QString &name, const char *type, const QString &value) const;

    detail::StoreFile file;
    QByteArray key;
};

} // namespace engine
