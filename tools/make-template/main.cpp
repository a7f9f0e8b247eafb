// boravia-make-template --schema schema.sql --content DIR --out basedati.db
// Creates the template database: the schema, then the catalogue (CONCORSI, MATERIE_CONCORSI).
// The output is written aside and renamed into place, so a failed run leaves no broken file.

#include "Content.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QVariant>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// Builds an SQLite file from a schema script and catalogue rows, using a small wrapper that owns
// the connection and turns SQLite errors into exceptions. main() reads the options and hands
// build() a temporary path; build() runs the schema, checks the encoding, then inserts the rows in
// one transaction. Db closes its connection when build() ends, normally or by exception, which has
// to happen before main() renames or removes the file.
class Db {
public:
    explicit Db(const QString &path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            != SQLITE_OK)
            fail("cannot create " + path.toStdString());
    }
    ~Db() { sqlite3_close_v2(db); }

    void script(const QByteArray &sql)
    {
        char *message = nullptr;
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            // The message is allocated by SQLite, so it is copied and then released with
            // sqlite3_free() before the throw.
            const std::string text = message ? message : "";
            sqlite3_free(message);
            throw std::runtime_error(text);
        }
    }

    // Inserts one row; every value bound as UTF-16 text except the integers.
    void insert(const char *sql, const QList<QVariant> &values)
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            fail(sql);
        // SQLite numbers parameters from 1, hence i + 1. The values must follow the order of the
        // placeholders in the SQL.
        for (int i = 0; i < values.size(); ++i) {
            // Only a QVariant holding exactly an int is bound as an integer; a bool or a 64-bit
            // integer would go through toString() and be bound as text.
            if (values[i].typeId() == QMetaType::Int)
                sqlite3_bind_int(stmt, i + 1, values[i].toInt());
            else {
                const QString text = values[i].toString();
                // The length is in bytes, two per UTF-16 unit: "Roma" gives 8. SQLITE_TRANSIENT
                // makes SQLite copy the text, which is needed because the local string is gone
                // before sqlite3_step() runs.
                sqlite3_bind_text16(stmt, i + 1, text.constData(), int(text.size() * 2),
                                    SQLITE_TRANSIENT);
            }
        }
        const int rc = sqlite3_step(stmt);
        // Finalized before rc is tested, so the statement is released even when fail() throws.
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            fail(sql);
    }

    // Returns the first column of the first row as text. A failed prepare or an empty result gives
    // an empty array instead of an exception, so the caller has to check the value.
    QByteArray single(const char *sql)
    {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        QByteArray value;
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            value = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        return value;
    }

private:
    [[noreturn]] void fail(const std::string &what)
    {
        throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
    }
    sqlite3 *db = nullptr;
};

void build(const QString &schemaPath, const QString &contentDir, const QString &out)
{
    QFile schema(schemaPath);
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + schemaPath.toStdString());
    // Loaded before the database is opened, so a catalogue that fails to load stops the run before
    // any file is created.
    const content::Catalogue catalogue = content::loadCatalogue(contentDir);

    Db db(out);
    db.script(schema.readAll());
    // SQLite fixes a database's text encoding when it is created, so the schema has to set it
    // before its first table; a later change would have no effect.
    if (db.single("PRAGMA encoding") != "UTF-16le")
        throw std::runtime_error("the schema must set the UTF-16le encoding first");

    // One transaction spares a separate commit for each row. If an insert throws, closing the
    // connection rolls back the open transaction.
    db.script("BEGIN");
    for (const content::Concorso &c : catalogue.concorsi) {
        // A null result is stored as an empty name, and the row is still inserted.
        const content::Ente *ente = catalogue.ente(c.idEnte);
        db.insert(
            "INSERT INTO CONCORSI (id, id_ente, ente, name, anno, complete_name) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            { c.id, c.idEnte, ente ? ente->name : QString(), c.name, c.anno, c.completeName });
    }
    for (const content::MateriaConcorsoRow &m : content::materieConcorsi(catalogue))
        db.insert("INSERT INTO MATERIE_CONCORSI "
                  "(id, name, id_materia, id_concorso, ente, concorso, anno, sel) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  { m.id, m.name, m.idMateria, m.idConcorso, m.ente, m.concorso, m.anno,
                    QVariant(m.sel) });
    db.script("COMMIT");
    // SQLite refuses VACUUM inside a transaction, so it must follow the COMMIT.
    db.script("VACUUM");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the template database basedati.db"));
    parser.addHelpOption();
    parser.addOption(
        { QStringLiteral("schema"), QStringLiteral("Schema (SQL)."), QStringLiteral("FILE") });
    parser.addOption(
        { QStringLiteral("content"), QStringLiteral("Content folder."), QStringLiteral("DIR") });
    parser.addOption(
        { QStringLiteral("out"), QStringLiteral("Template to write."), QStringLiteral("FILE") });
    parser.process(app);
    // A missing or empty option prints the help and exits with code 2, so build() gets three
    // non-empty paths.
    for (const char *option : { "schema", "content", "out" })
        if (parser.value(QLatin1String(option)).isEmpty())
            parser.showHelp(2);

    const QString out = parser.value(QStringLiteral("out"));
    const QString partial = out + QStringLiteral(".part");
    // Db opens an existing file as it is, so a leftover from an interrupted run would bring its
    // old tables into this one.
    QFile::remove(partial);
    try {
        build(parser.value(QStringLiteral("schema")), parser.value(QStringLiteral("content")),
              partial);
    } catch (const std::exception &error) {
        QFile::remove(partial);
        std::fprintf(stderr, "boravia-make-template: %s\n", error.what());
        return 1;
    }
    // QFile::rename() doesn't overwrite an existing file, so the previous template has to go
    // first.
    QFile::remove(out);
    if (!QFile::rename(partial, out)) {
        std::fprintf(stderr, "boravia-make-template: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
