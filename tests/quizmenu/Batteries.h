#pragma once

#include "core/Basedati.h"
#include "core/Config.h"
#include "core/GlobalGen.h"
#include "core/Names.h"
#include "core/Scrambling.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// Battery files on the test's device, made as the download makes them: a copy of the packaged
// template holding the questions of the real content (answers 1 and 3 scrambled), registered
// in the main database. Works with or without a live state object.
namespace batteries {

inline QString contentDir()
{
    return QString::fromLocal8Bit(qgetenv("BORAVIA_SOURCE_DIR")) + QStringLiteral("/content");
}

// A state object for the opening, when none lives (before the application runs).
class StateForOpening {
public:
    StateForOpening()
    {
        if (!core::GlobalGen::instance())
            own = std::make_unique<core::GlobalGen>();
    }

private:
    std::unique_ptr<core::GlobalGen> own;
};

inline core::Connection mainDb()
{
    StateForOpening state;
    core::Basedati db(core::NomeDB(QString()));
    EXPECT_TRUE(db.con);
    return std::move(*db.con);
}

// The battery's file, made from the template when missing.
inline core::Connection batteryDb(const QString &id)
{
    StateForOpening state;
    core::Basedati db(core::NomeDB(QString()), core::NomeDB(id));
    EXPECT_TRUE(db.con) << id.toStdString();
    return std::move(*db.con);
}

// Adds one question to a battery file.
inline void addQuestion(core::Connection &db, qint64 id, const QString &materia,
                        std::optional<int> indice = std::nullopt, bool preferito = false,
                        const QString &concorso = QStringLiteral("9001"))
{
    db.execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, risposta1, risposta2, "
                              "risposta3, corretta, idconcorso, indice, preferito) "
                              "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?)"),
               id, materia, QStringLiteral("Domanda %1").arg(id),
               core::EncryptDecrypt(QStringLiteral("a"), core::Config::current().ParolaQ),
               QStringLiteral("b"),
               core::EncryptDecrypt(QStringLiteral("c"), core::Config::current().ParolaQ), concorso,
               indice, preferito ? std::optional<int>(1) : std::nullopt);
}

// Writes the real questions of a competition year of content/ into its battery file; returns
// the number of questions per subject id.
inline QMap<QString, int> fromContent(const QString &idConcorso)
{
    core::Connection db = batteryDb(idConcorso);
    QMap<QString, int> perSubject;
    const QDir folder(contentDir() + QStringLiteral("/batterie/") + idConcorso);
    db.executeScript(QStringLiteral("BEGIN"));
    for (const QString &file : folder.entryList({ QStringLiteral("*.json") }, QDir::Files)) {
        QFile f(folder.filePath(file));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        const QString materia = file.chopped(5);
        const QString key = core::Config::current().ParolaQ;
        for (const QJsonValue &v : QJsonDocument::fromJson(f.readAll()).array()) {
            const QJsonObject q = v.toObject();
            const QJsonArray answers = q.value(QStringLiteral("risposte")).toArray();
            QString risposte[5];
            for (qsizetype i = 0; i < answers.size() && i < 5; ++i)
                risposte[i] = answers[i].toString();
            db.execute(QStringLiteral("INSERT INTO RISPOSTE (_id, idmateria, testo, immagine, "
                                      "risposta1, risposta2, risposta3, risposta4, risposta5, "
                                      "corretta, idconcorso) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
                       qint64(q.value(QStringLiteral("id")).toDouble()), materia,
                       q.value(QStringLiteral("testo")).toString(),
                       q.value(QStringLiteral("immagine")).toString(),
                       core::EncryptDecrypt(risposte[0], key), risposte[1],
                       core::EncryptDecrypt(risposte[2], key), risposte[3], risposte[4],
                       q.value(QStringLiteral("corretta")).toInt(), idConcorso);
            ++perSubject[materia];
        }
    }
    db.executeScript(QStringLiteral("COMMIT"));
    return perSubject;
}

// Lists a battery on the device (SCARICATI).
inline void registerBattery(const QString &id, const QString &descrizione)
{
    core::Connection db = mainDb();
    db.execute(QStringLiteral("INSERT OR REPLACE INTO SCARICATI (id_concorso, descrizione) "
                              "VALUES (?, ?)"),
               id, descrizione);
}

// The question ids of a battery's subject, in id order.
inline QList<int> questionIds(core::Connection &db, const QString &materia)
{
    struct Id {
        int _id = 0;
        static const auto &columns()
        {
            static const std::array<core::Column<Id>, 1> c { { core::column<&Id::_id>("_id") } };
            return c;
        }
    };
    QList<int> ids;
    for (const Id &row : db.query<Id>(
             QStringLiteral("SELECT _id FROM RISPOSTE WHERE idmateria = ? ORDER BY _id"), materia))
        ids.append(row._id);
    return ids;
}

} // namespace batteries
