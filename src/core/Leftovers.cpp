#include "core/Leftovers.h"

#include "core/Database.h"
#include "core/Logging.h"
#include "core/Names.h"
#include "core/Preferences.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DatabaseFiles.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace core {

namespace {

bool isBatteryFile(const QString &name)
{
    return name.startsWith(QLatin1String("basedati_")) && name.endsWith(QLatin1String(".db"));
}

bool isDatabaseFile(const QString &name)
{
    return name == NomeDB(QString()) || isBatteryFile(name);
}

// A file our writers name: a preference file or a database file.
bool isOurs(const QString &name)
{
    return name == plainPreferencesFile || name == protectedPreferencesFile || isDatabaseFile(name);
}

QString withoutSideSuffix(const QString &name)
{
    return name.chopped(engine::sideSuffixOf(name).size());
}

class Cleanup {
public:
    Cleanup()
        : folder(engine::DataFolder::path())
    {
    }

    LeftoversRemoved run()
    {
        removeAsideFiles();
        bool reconciled = false;
        if (std::optional<Connection> main = openMain()) {
            try {
                reconcile(*main);
                reconciled = true;
            } catch (const DbError &error) {
                qCWarning(lcDb).noquote()
                    << "Battery files and list not reconciled:" << error.message();
            }
        }
        if (reconciled) {
            settle(NomeDB(QString()));
            for (const QString &name : files())
                if (isBatteryFile(name))
                    settle(name);
        }
        removeLoneSideFiles();
        return removed;
    }

private:
    QStringList files() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
    QString path(const QString &name) const { return folder + QLatin1Char('/') + name; }

    void remove(const QString &name)
    {
        QFile file(path(name));
        if (!file.exists())
            return;
        if (!file.remove()) {
            qCWarning(lcDb).noquote()
                << "Leftover file" << name << "cannot be removed:" << file.errorString();
            return;
        }
        qCInfo(lcDb).noquote() << "Leftover file removed:" << name;
        removed.files.append(name);
    }
    void removeDatabase(const QString &name)
    {
        remove(name);
        for (const QString &suffix : engine::databaseSideSuffixes())
            remove(name + suffix);
    }

    // "<ours>.XXXXXX" and its side files: a write that a kill cut short.
    void removeAsideFiles()
    {
        for (const QString &name : files())
            if (isOurs(engine::finalNameOf(withoutSideSuffix(name))))
                remove(name);
    }

    std::optional<Connection> openMain()
    {
        const QString main = NomeDB(QString());
        if (!QFile::exists(path(main)))
            return std::nullopt;
        try {
            return Connection::open(path(main)); // plays back a journal left by a kill
        } catch (const DbError &error) {
            qCWarning(lcDb).noquote() << "Battery files not checked:" << error.message();
            return std::nullopt;
        }
    }

    void reconcile(Connection &main)
    {
        QSet<QString> listed;
        QSet<QString> listedFiles;
        QStringList withoutFile;
        for (const SCARICATI &row :
             main.query<SCARICATI>(QStringLiteral("SELECT id_concorso FROM SCARICATI"))) {
            const QString name = NomeDB(row.id_concorso);
            listed.insert(row.id_concorso);
            listedFiles.insert(name);
            if (!QFile::exists(path(name)))
                withoutFile.append(row.id_concorso);
        }
        for (const QString &name : files())
            if (isBatteryFile(name) && !listedFiles.contains(name))
                removeDatabase(name);

        Transaction transaction(main);
        for (const QString &id : withoutFile) {
            main.execute(QStringLiteral("DELETE FROM SCARICATI WHERE ID_CONCORSO =?  "), id);
            qCInfo(lcDb).noquote()
                << "Battery listed without its file removed from the list:" << id;
            removed.registrations.append(id);
        }
        main.execute(QStringLiteral("DELETE FROM SCARICATI_MATERIE WHERE id_concorso NOT IN "
                                    "(SELECT id_concorso FROM SCARICATI)"));
        transaction.commit();

        const QString current = Preferenze::getString(Pref::Last_Id_Concorso);
        if (!current.isEmpty() && (!listed.contains(current) || withoutFile.contains(current))) {
            qCInfo(lcDb).noquote() << "The current battery is not on the device:" << current;
            Preferenze::setString(Pref::Last_Id_Concorso, QString());
            Preferenze::setString(Pref::Last_Des_Concorso, QString());
            removed.currentBattery = true;
        }
    }

    // A database a kill left with side files. Opening and reading it plays back a journal that
    // holds a transaction cut short, or the committed part of a log (a listed battery whose
    // import of a later subject was cut short); the file then goes back to the rollback journal
    // the application uses everywhere. What SQLite leaves beside it after that holds nothing:
    // a journal whose header a kill cut short before it was complete, which SQLite ignores.
    void settle(const QString &name)
    {
        QStringList sides;
        for (const QString &suffix : engine::databaseSideSuffixes())
            if (QFile::exists(path(name + suffix)))
                sides.append(name + suffix);
        if (sides.isEmpty())
            return;
        try {
            Connection db = Connection::open(path(name));
            db.query<IntWrapper>(QStringLiteral("SELECT COUNT(*) AS Count FROM sqlite_master"));
            db.executeScript(QStringLiteral("PRAGMA journal_mode = DELETE"));
        } catch (const DbError &error) {
            qCWarning(lcDb).noquote() << name << "keeps its side files:" << error.message();
            return;
        }
        for (const QString &side : sides)
            remove(side);
    }

    // A journal, log or log index whose database file is gone holds nothing anyone can use.
    void removeLoneSideFiles()
    {
        for (const QString &name : files()) {
            const QString database = withoutSideSuffix(name);
            if (database != name && isDatabaseFile(database) && !QFile::exists(path(database)))
                remove(name);
        }
    }

    QString folder;
    LeftoversRemoved removed;
};

} // namespace

LeftoversRemoved removeLeftovers()
{
    return Cleanup().run();
}

} // namespace core
