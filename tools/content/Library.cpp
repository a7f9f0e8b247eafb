/*
 * Turns a content folder into one Library in memory, or throws at the first broken rule.
 * loadLibrary() reads the catalogue first, because the folder check and the questions are both
 * resolved against it. It then gathers the questions competition by competition, refusing a
 * repeated id, and reads the pictures last. Nothing partial reaches the caller, since the Library
 * is returned only when every step has passed.
 */
#include "Library.h"

#include "wire/Pictures.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace content {

namespace {

[[noreturn]] void fail(const QString &file, const QString &message)
{
    throw ContentError((file + QStringLiteral(": ") + message).toStdString());
}

// Every battery file must belong to a subject of its competition, or its questions would
// silently never be served.
void checkBatteryFolders(const QString &contentDir, const Catalogue &catalogue)
{
    const QDir batterie(QDir(contentDir).filePath(QStringLiteral("batterie")));
    // A missing batterie folder lists as empty and passes; this loop only rejects folders and
    // files the catalogue does not account for.
    for (const QString &folder : batterie.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const Concorso *concorso = catalogue.concorso(folder);
        if (!concorso)
            fail(QStringLiteral("batterie/") + folder,
                 QStringLiteral("no competition with this id in catalogue.json"));
        const QDir dir(batterie.filePath(folder));
        for (const QString &file : dir.entryList({ QStringLiteral("*.json") }, QDir::Files)) {
            // Drops the five characters of ".json", so "SYN01.json" is compared as subject
            // "SYN01".
            const QString idMateria = file.chopped(5);
            bool known = false;
            for (const MateriaDelConcorso &m : concorso->materie)
                known = known || m.idMateria == idMateria;
            if (!known)
                fail(dir.filePath(file),
                     QStringLiteral("%1 is not a subject of competition %2 in catalogue.json")
                         .arg(idMateria, folder));
        }
    }
}

QList<Picture> loadPictures(const QString &contentDir)
{
    static const QRegularExpression safeName(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    QList<Picture> pictures;
    // The empty string gives "img" and the other gives "img2059995". A folder that does not exist
    // yields no pictures and no error.
    for (const QString &folder : { QString(), QStringLiteral("2059995") }) {
        const QString relative = QStringLiteral("img") + folder;
        const QDir dir(QDir(contentDir).filePath(relative));
        for (const QString &name :
             dir.entryList({ QStringLiteral("*.png"), QStringLiteral("*.PNG") }, QDir::Files)) {
            const QString path = relative + QLatin1Char('/') + name;
            if (!safeName.match(name).hasMatch())
                fail(path,
                     QStringLiteral("a picture name may hold only letters, digits, "
                                    "\".\", \"_\" and \"-\""));
            // The folder a picture lies in must be the one pictureFolder() derives from its name,
            // so the stored path can always be worked out from the name alone.
            if (wire::pictureFolder(name) != folder)
                fail(path,
                     QStringLiteral("the picture folder rule puts this name in img%1/")
                         .arg(wire::pictureFolder(name)));
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                fail(path, QStringLiteral("cannot be read (%1)").arg(file.errorString()));
            pictures.append({ path, file.readAll() });
        }
    }
    return pictures;
}

} // namespace

QString batteryFile(const QString &idConcorso, const QString &idMateria)
{
    return QStringLiteral("batterie/%1/%2.json").arg(idConcorso, idMateria);
}

Library loadLibrary(const QString &contentDir)
{
    Library library;
    library.catalogue = loadCatalogue(contentDir);
    checkBatteryFolders(contentDir, library.catalogue);

    // Maps each question id to the battery file that first used it. It lives outside the
    // competition loop so that a clash between two competitions is caught too, and the message can
    // name both files. The id is also the primary key of DOMANDE, where a repeat would fail the
    // insert.
    QHash<qint64, QString> firstFile;
    for (const Concorso &concorso : library.catalogue.concorsi) {
        for (const Domanda &d : loadQuestions(contentDir, library.catalogue, concorso.id)) {
            const QString file = batteryFile(d.idConcorso, d.idMateria);
            const auto seen = firstFile.constFind(d.id);
            if (seen != firstFile.constEnd())
                fail(QDir(contentDir).filePath(file),
                     QStringLiteral("question %1: id already used in %2").arg(d.id).arg(*seen));
            firstFile.insert(d.id, file);
            library.domande.append(d);
        }
    }
    library.pictures = loadPictures(contentDir);
    return library;
}

} // namespace content
