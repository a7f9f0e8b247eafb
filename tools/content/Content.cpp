/*
 * Loads the catalogue and the question files of a content folder and checks them on the way.
 * loadCatalogue has to run first: materieConcorsi flattens its result into rows, and loadQuestions
 * takes from it the subjects whose files make up a battery. The first problem found throws a
 * ContentError, so a caller gets a complete result or none.
 */
#include "Content.h"

#include "wire/Pictures.h"
#include "wire/Separators.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace content {

namespace {

// Does not return, which lets the checks below carry on after a call to it as if the condition
// held.
[[noreturn]] void fail(const QString &file, const QString &message)
{
    throw ContentError((file + QStringLiteral(": ") + message).toStdString());
}

// Checks that the file opens and that its syntax is valid; the callers decide whether they take
// the root as an object or an array.
QJsonDocument readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        fail(path,
             QStringLiteral("invalid JSON at offset %1: %2")
                 .arg(error.offset)
                 .arg(error.errorString()));
    return document;
}

QString requiredText(const QJsonObject &object, const char *key, const QString &file,
                     const QString &where)
{
    // A missing key gives an undefined value, which is no string, so absent, wrongly typed and
    // blank texts end in the same message. Trimming serves the test alone: the text is returned
    // with its spaces.
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString() || value.toString().trimmed().isEmpty())
        fail(file, where + QStringLiteral(": missing text \"%1\"").arg(QLatin1String(key)));
    return value.toString();
}

// Ids name files here and on the phone ("basedati_" + id + ".db") and travel in records.
QString requiredId(const QJsonObject &object, const char *key, const QString &file,
                   const QString &where)
{
    // Static, so the pattern is built on the first call and reused for later ids.
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]{1,40}$"));
    const QString id = requiredText(object, key, file, where);
    if (!safe.match(id).hasMatch())
        fail(file,
             where
                 + QStringLiteral(": id \"%1\" must be 1 to 40 letters, digits, \"_\" or \"-\"")
                       .arg(id));
    return id;
}

bool holdsSeparator(const QString &text)
{
    // The record format has no escape for its separators, so a text that holds one could not be
    // read back as a single value.
    return text.contains(wire::fieldSeparator) || text.contains(wire::recordSeparator);
}

// Two texts a reader would take for the same one compare equal: case, runs of spaces and
// punctuation do not count.
QString normalised(const QString &text)
{
    // "Qual è l'articolo 1?" and "qual è  l articolo 1" both become "qual è l articolo 1".
    // Punctuation turns into a space instead of vanishing, so the words on either side stay apart.
    // Accents still count.
    QString folded = text.toCaseFolded();
    for (QChar &c : folded)
        if (c.isPunct())
            c = QLatin1Char(' ');
    return folded.simplified();
}

// An empty answer or one that repeats another (the right one above all) can be discarded
// without knowing anything. Only spaces are ignored: answers may differ by a comma, an
// accent or a capital letter alone.
void checkAnswers(const Domanda &d, const QString &path, const QString &where)
{
    // Compares each answer with the earlier ones, so a pair is looked at once. The blank test
    // comes first: two blank answers are reported as empty, not as equal.
    for (qsizetype i = 0; i < d.risposte.size(); ++i) {
        if (d.risposte[i].trimmed().isEmpty())
            fail(path, where + QStringLiteral(": answer %1 is empty").arg(i + 1));
        for (qsizetype j = 0; j < i; ++j) {
            if (d.risposte[i].simplified() != d.risposte[j].simplified())
                continue;
            // corretta counts from 1 and must already be in range. With corretta 2 and answers 2
            // and 3 equal, i is 2, j is 1 and key is 1, so answer 3 is named as the one that
            // repeats the right answer.
            const qsizetype key = d.corretta - 1;
            if (i == key || j == key)
                fail(path,
                     where
                         + QStringLiteral(": answer %1 repeats the right answer")
                               .arg((i == key ? j : i) + 1));
            fail(path,
                 where + QStringLiteral(": answers %1 and %2 are the same").arg(j + 1).arg(i + 1));
        }
    }
}

// Returns the first match or nullptr. The pointer leads into the list itself, so it is good only
// while that list lives and is not changed.
template<class T> const T *findById(const QList<T> &items, const QString &id)
{
    for (const T &item : items)
        if (item.id == id)
            return &item;
    return nullptr;
}

} // namespace

const Ente *Catalogue::ente(const QString &id) const
{
    return findById(enti, id);
}
const Materia *Catalogue::materia(const QString &id) const
{
    return findById(materie, id);
}
const Concorso *Catalogue::concorso(const QString &id) const
{
    return findById(concorsi, id);
}

Catalogue loadCatalogue(const QString &contentDir)
{
    const QString path = QDir(contentDir).filePath(QStringLiteral("catalogue.json"));
    const QJsonObject root = readJson(path).object();
    Catalogue catalogue;

    // Bodies and subjects are read before the competitions, whose references are looked up in
    // these lists further down.
    for (const QJsonValue &value : root.value(QLatin1String("enti")).toArray()) {
        const QJsonObject o = value.toObject();
        catalogue.enti.append({ requiredId(o, "id", path, QStringLiteral("ente")),
                                requiredText(o, "name", path, QStringLiteral("ente")) });
    }
    for (const QJsonValue &value : root.value(QLatin1String("materie")).toArray()) {
        const QJsonObject o = value.toObject();
        catalogue.materie.append({ requiredId(o, "id", path, QStringLiteral("materia")),
                                   requiredText(o, "name", path, QStringLiteral("materia")) });
    }

    // Lives across the whole loop, since a subject may be offered by one competition only. Others
    // can still list it with sel 0.
    QSet<QString> offered;
    for (const QJsonValue &value : root.value(QLatin1String("concorsi")).toArray()) {
        const QJsonObject o = value.toObject();
        Concorso concorso;
        concorso.id = requiredId(o, "id", path, QStringLiteral("concorso"));
        const QString where = QStringLiteral("concorso ") + concorso.id;
        // The competition being read is appended at the end of the loop, so this finds only
        // earlier ones and never itself.
        if (catalogue.concorso(concorso.id))
            fail(path, where + QStringLiteral(": duplicate id"));
        // Plain text is enough here: the value must equal the id of a loaded entry, and those went
        // through requiredId.
        concorso.idEnte = requiredText(o, "id_ente", path, where);
        concorso.name = requiredText(o, "name", path, where);
        concorso.anno = requiredText(o, "anno", path, where);
        concorso.completeName = requiredText(o, "complete_name", path, where);
        if (!catalogue.ente(concorso.idEnte))
            fail(path, where + QStringLiteral(": unknown ente ") + concorso.idEnte);
        for (const QJsonValue &m : o.value(QLatin1String("materie")).toArray()) {
            const QJsonObject mo = m.toObject();
            // Only the JSON number 1 sets sel; a missing value, another number or the text "1"
            // leaves it false.
            MateriaDelConcorso materia { requiredText(mo, "id", path, where),
                                         mo.value(QLatin1String("sel")).toInt() == 1 };
            if (!catalogue.materia(materia.idMateria))
                fail(path, where + QStringLiteral(": unknown materia ") + materia.idMateria);
            if (materia.sel) {
                if (offered.contains(materia.idMateria))
                    fail(path,
                         where + QStringLiteral(": materia ") + materia.idMateria
                             + QStringLiteral(" is offered (sel 1) by two competitions"));
                offered.insert(materia.idMateria);
            }
            concorso.materie.append(materia);
        }
        catalogue.concorsi.append(concorso);
    }
    return catalogue;
}

// Gives one row for each subject of each competition, with the names already looked up. Its id
// joins the two, as in "1011_DCOST" for subject DCOST of competition 1011.
QList<MateriaConcorsoRow> materieConcorsi(const Catalogue &catalogue)
{
    QList<MateriaConcorsoRow> rows;
    for (const Concorso &concorso : catalogue.concorsi) {
        // The lookups here and below are dereferenced without a test. They rely on loadCatalogue
        // having refused unknown ids, so a catalogue built another way must keep the same rule.
        const Ente *ente = catalogue.ente(concorso.idEnte);
        for (const MateriaDelConcorso &m : concorso.materie) {
            rows.append({ concorso.id + QLatin1Char('_') + m.idMateria,
                          catalogue.materia(m.idMateria)->name, m.idMateria, concorso.id,
                          ente->name, concorso.name, concorso.anno, m.sel ? 1 : 0 });
        }
    }
    return rows;
}

QList<Domanda> loadQuestions(const QString &contentDir, const Catalogue &catalogue,
                             const QString &idConcorso)
{
    // The catalogue must outlive this call's use of the pointer; it is not copied.
    const Concorso *concorso = catalogue.concorso(idConcorso);
    if (!concorso)
        throw ContentError(("unknown competition " + idConcorso).toStdString());

    const QDir dir(QDir(contentDir).filePath(QStringLiteral("batterie/") + idConcorso));
    QList<Domanda> domande;
    // Declared outside the subject loop, so an id must be unique in the whole battery and not just
    // in its file. Each call starts afresh, so other batteries are not compared.
    QSet<qint64> ids;
    // normalised text and picture -> the subject and id of the question that has them: a
    // candidate must never meet one question twice in a battery (one text over two pictures
    // makes two questions)
    QHash<QString, std::pair<QString, qint64>> seen;
    for (const MateriaDelConcorso &materia : concorso->materie) {
        const QString path = dir.filePath(materia.idMateria + QStringLiteral(".json"));
        // Has to come before readJson, which treats a file it cannot open as an error.
        if (!QFileInfo::exists(path))
            continue; // a subject may have no questions yet
        const QJsonArray items = readJson(path).array();
        for (const QJsonValue &value : items) {
            const QJsonObject o = value.toObject();
            Domanda d;
            // Gives 0 for a missing id, for text such as "7" and for a fraction such as 1.5, so
            // the test for a positive id catches those too.
            d.id = o.value(QLatin1String("id")).toInteger();
            const QString where = QStringLiteral("question %1").arg(d.id);
            if (d.id <= 0)
                fail(path, QStringLiteral("a question without a positive integer id"));
            if (ids.contains(d.id))
                fail(path, where + QStringLiteral(": duplicate id in battery ") + idConcorso);
            ids.insert(d.id);
            d.idConcorso = idConcorso;
            d.idMateria = materia.idMateria;
            d.testo = requiredText(o, "testo", path, where);
            d.immagine = o.value(QLatin1String("immagine")).toString();
            d.spiegazione = requiredText(o, "spiegazione", path, where);
            // An entry that is not a string becomes an empty answer, which checkAnswers then
            // reports by its position.
            for (const QJsonValue &r : o.value(QLatin1String("risposte")).toArray())
                d.risposte.append(r.toString());
            d.corretta = o.value(QLatin1String("corretta")).toInt();
            if (d.risposte.size() < 3 || d.risposte.size() > 5)
                fail(path, where + QStringLiteral(": needs 3 to 5 answers"));
            // Positions count from 1: with four answers, 1 to 4 pass, while 5 and the 0 that a
            // missing value gives are refused.
            if (d.corretta < 1 || d.corretta > d.risposte.size())
                fail(path,
                     where
                         + QStringLiteral(": right answer %1 is not one of its %2 answers")
                               .arg(d.corretta)
                               .arg(d.risposte.size()));
            // A named list: a range-for over "QStringList(..) << .." would walk a destroyed
            // temporary.
            const QStringList fields = QStringList(d.risposte)
                << d.testo << d.immagine << d.spiegazione;
            for (const QString &text : fields) {
                if (holdsSeparator(text))
                    fail(path,
                         where + QStringLiteral(": text holds a separator \"|@\" or \"§#]\""));
                // encodeUtf7 throws on such a text; refusing it here lets the message name the
                // file and the question.
                if (!QStringView(text).isValidUtf16())
                    fail(path,
                         where + QStringLiteral(": text holds a lone surrogate (\\ud800-\\udfff)"));
            }
            // Must stay below the range check on corretta, which checkAnswers uses to find the
            // right answer.
            checkAnswers(d, path, where);
            if (!d.immagine.isEmpty()) {
                // Takes the folder from the wire code instead of repeating the rule, so the file
                // is looked for under the name that code gives.
                const QString folder = QStringLiteral("img") + wire::pictureFolder(d.immagine);
                if (!QFileInfo::exists(
                        QDir(contentDir).filePath(folder + QLatin1Char('/') + d.immagine)))
                    fail(
                        path,
                        where
                            + QStringLiteral(": picture %1/%2 is missing").arg(folder, d.immagine));
            }
            // simplified() leaves no line break in the text, so the first one marks where the
            // picture name begins. That name is compared exactly, capitals included.
            const QString identity = normalised(d.testo) + QLatin1Char('\n') + d.immagine;
            const auto earlier = seen.constFind(identity);
            if (earlier != seen.constEnd())
                fail(path,
                     where
                         + QStringLiteral(": same text as question %1 in batterie/%2/%3.json")
                               .arg(earlier->second)
                               .arg(idConcorso, earlier->first));
            // Keeps the subject along with the id, because the earlier question may sit in another
            // subject's file and the error names that file.
            seen.insert(identity, { materia.idMateria, d.id });
            domande.append(d);
        }
    }
    // The order is that of the subjects in the catalogue and, within each, that of its file.
    return domande;
}

} // namespace content
