/*
 * Builds the configuration XML and caches it beside a stamp of the block message file. Each
 * request takes a new stamp and compares it under the lock with the one remembered; only a
 * difference leads to reading the message and building the document again.
 */
#include "ConfigDocument.h"

#include "BlockMessage.h"

#include <QFile>
#include <QXmlStreamWriter>
#include <sys/stat.h>

std::string configurationDocument(const QString &messaggioBlocco, int versioneDb)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("ItemCollection"));
    w.writeStartElement(QStringLiteral("Items"));
    w.writeStartElement(QStringLiteral("Item"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("Boravia"));
    w.writeTextElement(QStringLiteral("VersioneDb"), QString::number(versioneDb));
    w.writeTextElement(QStringLiteral("PathDb"), QString());
    w.writeTextElement(QStringLiteral("MessaggioBlocco"), messaggioBlocco);
    w.writeTextElement(QStringLiteral("RecLight"), QStringLiteral("true"));
    // This also closes the three elements still open.
    w.writeEndDocument();
    return xml.toStdString();
}

ConfigDocumentSource::ConfigDocumentSource(const QString &dataDir, int versioneDb)
    : dataDir(dataDir)
    , blockFile(QFile::encodeName(blockmessage::filePath(dataDir)).toStdString())
    , versioneDb(versioneDb)
{
    // The stamp comes before the read: a file replaced in between then differs at the next
    // request. In the other order the old text would be kept under the new stamp.
    seen = stamp();
    document = std::make_shared<const std::string>(
        configurationDocument(blockmessage::read(dataDir), versioneDb));
}

ConfigDocumentSource::Stamp ConfigDocumentSource::stamp() const
{
    struct stat info { };
    // A missing file gives the default stamp, so lifting a block counts as a change too.
    if (::stat(blockFile.c_str(), &info) != 0)
        return {};
    return { true, info.st_ino, info.st_size,
             info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec };
}

std::shared_ptr<const std::string> ConfigDocumentSource::current()
{
    const Stamp now = stamp();
    const std::lock_guard guard(lock);
    if (!(now == seen)) {
        // The admin command replaces the file by a rename, so a changed stamp means a whole
        // new text.
        seen = now;
        document = std::make_shared<const std::string>(
            configurationDocument(blockmessage::read(dataDir), versioneDb));
    }
    // The caller shares ownership, so its document outlives a rebuild by another request.
    return document;
}
