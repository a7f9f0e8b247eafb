/*
 * Loads the whole content database into memory when constructed and then answers from two hash
 * maps. Questions are read once, grouped by competition and by subject, and each group is encoded
 * into a finished body; pictures are stored under the path they are requested by. Lookups hand out
 * references or pointers into the store, so these are valid only while it lives.
 */
#include "ContentStore.h"

#include "Sqlite.h"
#include "wire/Pictures.h"
#include "wire/Records.h"

#include <QHash>
#include <QList>

namespace {

// The newline keeps pairs such as "10","11" and "101","1" apart. An empty subject gives "1011\n",
// the key of the whole competition.
std::string batteryKey(const std::string &concorso, const std::string &materia)
{
    return concorso + '\n' + materia;
}

std::string toBytes(const QByteArray &bytes)
{
    return bytes.toStdString();
}

} // namespace

ContentStore::ContentStore(const QString &databasePath, const QString &picturesPath)
    : noBattery(toBytes(wire::encodeBody({})))
{
    sqlite::Database db(databasePath, sqlite::Database::Mode::ReadOnly);

    // Questions in delivery order, grouped by competition and by subject.
    QHash<QString, QList<wire::QuestionRecord>> byCompetition;
    QHash<QString, QList<wire::QuestionRecord>> bySubject;
    sqlite::Statement domande(db.handle(),
                              "SELECT _id, idmateria, testo, immagine, risposta1, risposta2, "
                              "risposta3, risposta4, risposta5, corretta, idconcorso "
                              "FROM DOMANDE ORDER BY posizione");
    // Rows arrive sorted by posizione and are appended, so every group keeps that order.
    while (domande.step()) {
        wire::QuestionRecord q;
        q.id = domande.integer(0);
        q.idMateria = domande.text(1);
        q.testo = domande.text(2);
        q.immagine = domande.text(3);
        // Columns 4 to 8 hold the five answers.
        for (int i = 0; i < 5; ++i)
            q.risposte[size_t(i)] = domande.text(4 + i);
        q.corretta = int(domande.integer(9));
        q.idConcorso = domande.text(10);
        byCompetition[q.idConcorso].append(q);
        bySubject[q.idConcorso + QLatin1Char('\n') + q.idMateria].append(q);
        ++questions;
    }
    // Competitions go in first: emplace keeps an existing entry, so questions with an empty
    // subject, whose key would be the same, cannot displace the full body.
    for (auto it = byCompetition.cbegin(); it != byCompetition.cend(); ++it)
        bodies.emplace(batteryKey(it.key().toStdString(), std::string()),
                       toBytes(wire::encodeBody(it.value())));
    for (auto it = bySubject.cbegin(); it != bySubject.cend(); ++it)
        bodies.emplace(it.key().toStdString(), toBytes(wire::encodeBody(it.value())));

    sqlite::Statement immagini(db.handle(), "SELECT percorso, dati FROM IMMAGINI");
    while (immagini.step()) {
        // "img2059995/2060001.png" is served at picturesPath + "2059995/2060001.png".
        const QString stored = immagini.text(0);
        // Without a slash indexOf gives -1, and mid(0) keeps the whole name.
        const QString name = stored.mid(stored.indexOf(QLatin1Char('/')) + 1);
        const QString path = picturesPath + wire::pictureFolder(name) + QLatin1Char('/') + name;
        pictures.emplace(path.toStdString(), toBytes(immagini.blob(1)));
    }
}

const std::string &ContentStore::downloadBody(const std::string &concorso,
                                              const std::string &materia) const
{
    const auto found = bodies.find(batteryKey(concorso, materia));
    return found == bodies.end() ? noBattery : found->second;
}

const std::string *ContentStore::picture(const std::string &path) const
{
    const auto found = pictures.find(path);
    return found == pictures.end() ? nullptr : &found->second;
}
