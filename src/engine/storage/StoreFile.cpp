/*
 * Reads a preference file as one JSON object and changes it an entry at a time. update() loads the
 * whole object, alters one key and hands the full text to writeFileAtomically(); no state but the
 * path is kept between calls.
 */
#include "engine/storage/StoreFile.h"

#include "engine/storage/AtomicFile.h"

#include <QFile>
#include <QJsonDocument>

Q_LOGGING_CATEGORY(lcStorage, "boravia.storage")

namespace engine::detail {

QJsonObject StoreFile::read() const
{
    return read(nullptr);
}

QJsonObject StoreFile::read(bool *corrupt) const
{
    if (corrupt)
        *corrupt = false;
    QFile in(file);
    if (!in.exists())
        return {};
    if (!in.open(QIODevice::ReadOnly)) {
        qCWarning(lcStorage).noquote()
            << "Preference file" << file << "cannot be read:" << in.errorString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
    // An empty file counts as corrupt, since it is no valid JSON, and so does valid JSON whose top
    // level is an array.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcStorage).noquote()
            << "Preference file" << file << "is corrupt and reads as defaults:"
            << (document.isObject() ? error.errorString() : QStringLiteral("not an object"));
        if (corrupt)
            *corrupt = true;
        return {};
    }
    return document.object();
}

bool StoreFile::update(const QString &key, const QJsonValue &entry)
{
    bool corrupt = false;
    QJsonObject entries = read(&corrupt);
    // entries is empty in this case, so the new file will hold at most the entry being set.
    if (corrupt) {
        // Keep what could not be read for inspection rather than losing it.
        const QString aside = file + QStringLiteral(".corrupt");
        // QFile::copy() refuses to overwrite, so an earlier copy has to go first; the latest
        // corrupt content is the one kept.
        QFile::remove(aside);
        QFile::copy(file, aside);
    }
    if (entry.isUndefined())
        entries.remove(key);
    else
        entries.insert(key, entry);
    QString error;
    if (!writeFileAtomically(file, QJsonDocument(entries).toJson(QJsonDocument::Indented),
                             &error)) {
        qCWarning(lcStorage).noquote() << "Preference file" << file << "not written:" << error;
        return false;
    }
    return true;
}

} // namespace engine::detail
