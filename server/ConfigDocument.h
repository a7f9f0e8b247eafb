#pragma once

#include <QString>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>

// The remote configuration document: ItemCollection / Items / Item name="Boravia" with
// VersioneDb, PathDb (empty: the document never installs a database), MessaggioBlocco and
// RecLight.
std::string configurationDocument(const QString &messaggioBlocco, int versioneDb);

// Serves the document with the block message now in force. The file is checked on every
// request (one stat), so a set-block or lift-block takes effect at once; the document is
// rebuilt only when the file changed.
class ConfigDocumentSource {
public:
    ConfigDocumentSource(const QString &dataDir, int versioneDb);
    std::shared_ptr<const std::string> current();

private:
    struct Stamp {
        bool exists = false;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedNs = 0;
        bool operator==(const Stamp &) const = default;
    };
    Stamp stamp() const;

    QString dataDir;
    std::string blockFile;
    int versioneDb;
    std::mutex lock;
    Stamp seen;
    std::shared_ptr<const std::string> document;
};
