#pragma once

// A content folder in a temporary directory for the content reader's fuzz targets: a small
// catalogue with one competition (1011: subjects DCOST and STO) and a question file.

#include "FuzzInput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

inline const QByteArray catalogue = R"({
  "enti": [ { "id": "ENT01", "name": "Ministero dell'Interno" } ],
  "materie": [ { "id": "DCOST", "name": "Diritto costituzionale" },
               { "id": "STO", "name": "Storia" } ],
  "concorsi": [
    { "id": "1011", "id_ente": "ENT01", "name": "Vigile del fuoco", "anno": "2022",
      "complete_name": "Concorso pubblico per Vigile del fuoco - 2022",
      "materie": [ { "id": "DCOST", "sel": 1 }, { "id": "STO", "sel": 0 } ] } ]
})";

inline const QByteArray battery = R"([
  { "id": 10110201, "testo": "In che anno è caduto l'Impero romano d'Occidente?",
    "risposte": [ "476", "1492", "800" ], "corretta": 1 }
])";

class ContentFolder {
public:
    // Holds the catalogue and the question file above; a target overwrites the one it fuzzes.
    ContentFolder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("batterie/1011"));
        write(QStringLiteral("catalogue.json"), catalogue);
        write(QStringLiteral("batterie/1011/STO.json"), battery);
    }

    QString path() const { return dir.path(); }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) < 0)
            broken("the temporary content folder is writable");
    }

private:
    QTemporaryDir dir;
};

} // namespace fuzz
