/*
 * Makes sure a database file stands in the data folder, then opens it. The constructor picks the
 * target name, decides whether the packaged template has to be written there, and hands that work
 * to provision. GlobalGen's DatabaseNonCopiato is shared by the whole run: a failed copy raises
 * it, and while it is raised no constructor here opens a connection.
 */
#include "core/Basedati.h"

#include "core/GlobalGen.h"
#include "core/Logging.h"
#include "core/Names.h"
#include "core/Preferences.h"
#include "core/TemplateUpgrade.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <QFile>
#include <QFileInfo>

namespace core {

namespace {
QString &package()
{
    static QString folder = QStringLiteral(":/");
    return folder;
}
} // namespace

QString Basedati::packageFolder()
{
    return package();
}

// The closing slash is a rule of the stored value, because the constructor appends the file name
// directly: "/tmp/pkg" is kept as "/tmp/pkg/".
void Basedati::setPackageFolder(const QString &folder)
{
    package() = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

Basedati::Basedati(const QString &DatabaseName, const QString &DatabaseNameDest)
{
    GlobalGen *state = GlobalGen::instance();
    Q_ASSERT(state);
    // Q_ASSERT vanishes in release builds, so this return is what keeps a null state from being
    // used there; con stays empty.
    if (!state)
        return;

    const QString fileName = DatabaseNameDest.isEmpty() ? DatabaseName : DatabaseNameDest;
    const QString target = QStringLiteral("%1/%2").arg(engine::DataFolder::path(), fileName);
    const bool mainFile = fileName == NomeDB(QString());
    // Taken before provisioning, as it also tells provision whether there is an old file with rows
    // to keep.
    const bool present = QFileInfo::exists(target);
    // With 3 stored and a VersioneDb of 4 the main file is replaced; with 4 and 4 it is left
    // alone.
    const bool newerTemplate = mainFile && Preferenze::getInt(Pref::LastDbVer) < state->VersioneDb;

    if (!present || newerTemplate) {
        qCInfo(lcDb).noquote() << "Database not in Persistent path";
        if (provision(packageFolder() + DatabaseName, target, present)) {
            qCInfo(lcDb).noquote() << "Database written";
            Preferenze::setInt(Pref::LastDbVer, state->VersioneDb);
        } else {
            state->DatabaseNonCopiato = true;
            qCInfo(lcDb).noquote() << "Database non copiato!";
        }
    }

    if (!state->DatabaseNonCopiato) {
        try {
            // A failed opening is only logged and does not raise the flag, so callers must test
            // con itself.
            con = Connection::open(target);
        } catch (const DbError &error) {
            qCWarning(lcDb).noquote() << error.message();
        }
    }
    state->CurPathDatabase = QString(target).remove(DatabaseName);
}

// Writes the template beside the target, carries the user's rows of the file it replaces
// over into it, and renames it over the target: a crash leaves the old file or the new one, and
// a failure at any step (a full disk included) leaves the old file and nothing beside it.
bool Basedati::provision(const QString &source, const QString &target, bool keepUserRows)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        qCWarning(lcDb).noquote() << "Template" << source << "cannot be read:" << in.errorString();
        return false;
    }
    const QByteArray bytes = in.readAll();

    engine::AsideFile copy(target);
    if (!copy.isOpen() || !copy.write(bytes) || !copy.finishWriting()) {
        qCWarning(lcDb).noquote() << "Template copy" << target
                                  << "cannot be written:" << copy.errorString();
        return false;
    }
    // The rows are read from the old file while it still has its name, so this has to come before
    // replaceTarget.
    if (keepUserRows && !carryUserRows(target, copy.path()))
        return false;
    if (!copy.replaceTarget()) {
        qCWarning(lcDb).noquote() << "Template copy" << target
                                  << "cannot replace the file:" << copy.errorString();
        return false;
    }
    return true;
}

} // namespace core
