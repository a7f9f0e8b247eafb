#include "ServerDatabase.h"

#include "Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace content {

namespace {

const char *const schema = R"(
        CREATE TABLE CONCORSI (id TEXT PRIMARY KEY, id_ente TEXT, ente TEXT, name TEXT,
                               anno TEXT, complete_name TEXT);
        CREATE TABLE MATERIE_CONCORSI (id TEXT PRIMARY KEY, name TEXT, id_materia TEXT,
                                       id_concorso TEXT, ente TEXT, concorso TEXT, anno TEXT,
                                       sel INTEGER, posizione INTEGER);
        CREATE TABLE DOMANDE (_id INTEGER PRIMARY KEY, idconcorso TEXT NOT NULL,
                              idmateria TEXT NOT NULL, testo TEXT, immagine TEXT,
                              risposta1 TEXT, risposta2 TEXT, risposta3 TEXT, risposta4 TEXT,
                              risposta5 TEXT, corretta INTEGER, posizione INTEGER);
        CREATE INDEX DOMANDE_BATTERIA ON DOMANDE (idconcorso, idmateria, posizione);
        CREATE TABLE IMMAGINI (percorso TEXT PRIMARY KEY, dati BLOB);
    )";

void writeTables(sqlite::Database &db, const Library &library)
{
    db.exec(schema);
    db.exec("BEGIN");
    sqlite::Statement concorso(db.handle(), "INSERT INTO CONCORSI VALUES (?,?,?,?,?,?)");
    for (const Concorso &c : library.catalogue.concorsi) {
        concorso.bind(1, c.id).bind(2, c.idEnte).bind(3, library.catalogue.ente(c.idEnte)->name);
        concorso.bind(4, c.name).bind(5, c.anno).bind(6, c.completeName).step();
        concorso.reset();
    }
    sqlite::Statement materia(db.handle(),
                              "INSERT INTO MATERIE_CONCORSI VALUES (?,?,?,?,?,?,?,?,?)");
    qint64 position = 0;
    for (const MateriaConcorsoRow &r : materieConcorsi(library.catalogue)) {
        materia.bind(1, r.id).bind(2, r.name).bind(3, r.idMateria).bind(4, r.idConcorso);
        materia.bind(5, r.ente).bind(6, r.concorso).bind(7, r.anno).bind(8, qint64(r.sel));
        materia.bind(9, position++).step();
        materia.reset();
    }
    sqlite::Statement domanda(db.handle(), "INSERT INTO DOMANDE VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
    position = 0;
    for (const Domanda &d : library.domande) {
        domanda.bind(1, d.id).bind(2, d.idConcorso).bind(3, d.idMateria).bind(4, d.testo);
        domanda.bind(5, d.immagine);
        for (int i = 0; i < 5; ++i)
            domanda.bind(6 + i, d.risposte.value(i));
        domanda.bind(11, qint64(d.corretta)).bind(12, position++).step();
        domanda.reset();
    }
    sqlite::Statement immagine(db.handle(), "INSERT INTO IMMAGINI VALUES (?,?)");
    for (const Picture &p : library.pictures) {
        immagine.bind(1, p.path).bind(2, p.data).step();
        immagine.reset();
    }
    db.exec("COMMIT");
}

// An aside file is named after its database: "contenuti.db.new.", the writer's process id, a dot
// and a unique part.
const QString asideMark = QStringLiteral(".new.");

// The aside files (and their journals) of writers that were killed: those whose process has
// gone. A live writer's file, another server's or ours, is left to it.
void removeAbandonedAsides(const QString &databasePath)
{
    const QFileInfo database(databasePath);
    const QString prefix = database.fileName() + asideMark;
    static const QRegularExpression owned(QStringLiteral("^(\\d+)\\.[^.]+(-journal)?$"));
    const QDir folder = database.absoluteDir();
    for (const QString &name :
         folder.entryList({ prefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = owned.match(name.mid(prefix.size()));
        if (!match.hasMatch())
            continue;
        bool valid = false;
        const pid_t writer = pid_t(match.captured(1).toLongLong(&valid));
        if (valid && writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH)
            QFile::remove(folder.filePath(name));
    }
}

} // namespace

void writeServerDatabase(const Library &library, const QString &databasePath)
{
    removeAbandonedAsides(databasePath);
    // Written aside under a name of its own (the writer's process id and a unique part), so
    // servers sharing a data folder and starting together never write into each other's file.
    QTemporaryFile reserved(databasePath + asideMark + QString::number(::getpid())
                            + QStringLiteral(".XXXXXX"));
    reserved.setAutoRemove(false);
    if (!reserved.open())
        throw ContentError(
            (databasePath + QStringLiteral(": cannot be written aside: ") + reserved.errorString())
                .toStdString());
    // The reserved file is private (0600); the database gets the mode SQLite gives the server's
    // other databases (0644 less the umask), so a server running as another user can read it.
    // The umask is read once (reading it means setting it) and kept.
    static const mode_t mask = [] {
        const mode_t current = ::umask(0);
        ::umask(current);
        return current;
    }();
    if (::fchmod(reserved.handle(), 0644 & ~mask) != 0)
        throw ContentError(
            (databasePath + QStringLiteral(": cannot set its permissions")).toStdString());
    const QString aside = reserved.fileName();
    reserved.close();
    const auto removeAside = [&aside] {
        QFile::remove(aside);
        QFile::remove(aside + QStringLiteral("-journal"));
    };
    try {
        sqlite::Database db(aside, sqlite::Database::Mode::Create);
        db.exec("PRAGMA journal_mode=DELETE");
        writeTables(db, library);
    } catch (...) {
        removeAside();
        throw;
    }
    if (std::rename(QFile::encodeName(aside).constData(),
                    QFile::encodeName(databasePath).constData())
        != 0) {
        removeAside();
        throw ContentError((databasePath + QStringLiteral(": cannot be replaced")).toStdString());
    }
}

void buildServerDatabase(const QString &contentDir, const QString &databasePath)
{
    writeServerDatabase(loadLibrary(contentDir), databasePath);
}

} // namespace content
