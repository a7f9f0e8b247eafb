#include "core/TemplateUpgrade.h"

#include "core/Database.h"
#include "core/Logging.h"

#include <sqlite3.h>

namespace core {

namespace {
struct Carry {
    const char *table;
    const char *sql;
};

const Carry carries[] = {
    { "SCARICATI",
      "INSERT OR REPLACE INTO main.SCARICATI (id_concorso, descrizione) "
      "SELECT id_concorso, descrizione FROM old.SCARICATI" },
    { "SCARICATI_MATERIE",
      "INSERT OR REPLACE INTO main.SCARICATI_MATERIE "
      "(id_concorso, id_materia, id_concorsoReale, name) "
      "SELECT id_concorso, id_materia, id_concorsoReale, name FROM old.SCARICATI_MATERIE" },
    { "RISPOSTE",
      "UPDATE main.RISPOSTE AS r SET indice = o.indice, selezionato = o.selezionato, "
      "preferito = o.preferito FROM old.RISPOSTE AS o WHERE o._id = r._id" },
    { "STATISTICHE",
      "INSERT INTO main.STATISTICHE "
      "(inviato, data, domande, esatte, esame, tempo, puntiXGruppi, svolti, punti) "
      "SELECT inviato, data, domande, esatte, esame, tempo, puntiXGruppi, svolti, punti "
      "FROM old.STATISTICHE" },
};

// The old file holds nothing that can be read (not a database, damaged, another text
// encoding): replacing it loses nothing. A full disk or an I/O error is not such a case.
bool unreadable(const DbError &error, bool attaching)
{
    const int primary = error.code() & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        return true;
    return attaching && primary == SQLITE_ERROR;
}
} // namespace

bool carryUserRows(const QString &oldFile, const QString &newFile)
{
    bool attaching = true;
    try {
        Connection db = Connection::open(newFile);
        db.execute(QStringLiteral("ATTACH DATABASE ? AS old"), oldFile);
        attaching = false;
        db.executeScript(QStringLiteral("BEGIN IMMEDIATE"));
        for (const Carry &carry : carries) {
            try {
                db.execute(QString::fromLatin1(carry.sql));
            } catch (const DbError &error) {
                // An older file without this table or column: nothing of it to keep.
                if ((error.code() & 0xff) != SQLITE_ERROR)
                    throw;
                qCWarning(lcDb).noquote()
                    << "Rows of" << carry.table << "not carried over:" << error.message();
            }
        }
        db.executeScript(QStringLiteral("COMMIT"));
        db.execute(QStringLiteral("DETACH DATABASE old"));
        qCInfo(lcDb).noquote() << "User rows carried over to the new database";
        return true;
    } catch (const DbError &error) {
        if (unreadable(error, attaching)) {
            qCWarning(lcDb).noquote() << "The old database" << oldFile
                                      << "is unreadable; nothing of it is kept:" << error.message();
            return true;
        }
        qCWarning(lcDb).noquote() << "User rows not carried over:" << error.message();
        return false;
    }
}

} // namespace core
