/*
 * Makes up a library of questions from small fixed word lists and writes a library out as a
 * content folder. syntheticLibrary() fills one competition with ten subjects, deals the questions
 * out to them in turn and then regroups them by subject, the order Library promises.
 * writeContentFolder() produces catalogue.json and one JSON array per battery file, taking the
 * file names from batteryFile(). The made-up library holds no pictures, and its questions leave
 * immagine empty.
 */
#include "Synthetic.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace content {

namespace {

// A fixed linear congruential generator: std:: distributions differ between libraries,
// and the batteries must be the same everywhere.
class Sequence {
public:
    // The product wraps at 32 bits before it is widened; seed 0 starts from state 1.
    explicit Sequence(quint32 seed)
        : state(seed * 2654435761u + 1u)
    {
    }
    // Returns a value from 0 to bound - 1, so bound must not be 0. The state wraps modulo 2^64,
    // and the low bits of such a generator repeat after short periods, so the shift keeps just the
    // upper 31 bits.
    quint32 next(quint32 bound)
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return quint32((state >> 33) % bound);
    }

private:
    quint64 state;
};

const char *const subjects[] = { "Diritto costituzionale",
                                 "Diritto amministrativo",
                                 "Lingua italiana",
                                 "Matematica",
                                 "Storia",
                                 "Geografia",
                                 "Informatica",
                                 "Lingua inglese",
                                 "Educazione civica",
                                 "Cultura generale" };
const char *const openings[]
    = { "Quale affermazione è corretta riguardo a", "Secondo la norma, che cosa si intende per",
        "Indicare l'opzione esatta su", "Perché si parla di", "Qual è la funzione di" };
// These go through QString::arg(), which takes a % followed by a digit for a marker. "15% di" is
// left alone, but a topic holding "%1" would swallow the question number that is filled in
// afterwards.
const char *const topics[] = { "«pubblica amministrazione»", "l'art. 97 della Costituzione",
                               "il \"silenzio-assenso\"",    "la città di Forlì",
                               "il simbolo 𝔸 (U+1D538)",     "la sequenza #-c: nel testo",
                               "l'unità di misura µm",       "il 15% di 240",
                               "l'età giolittiana",          "il perché dell'accento su «più»" };
const char *const answers[] = { "È un organo dello Stato",
                                "Non è previsto dalla legge",
                                "Dipende dal regolamento",
                                "Sì, in ogni caso",
                                "No, mai",
                                "Solo con il parere del Consiglio di Stato",
                                "36",
                                "Vale 😀 volte",
                                "Nessuna delle precedenti",
                                "L'opzione \"b\" e la «c»" };

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// QSaveFile writes to a temporary file and renames it on commit(). The conditions run in order, so
// when opening or writing fails commit() is not reached and a file already at path keeps its
// contents.
void writeJson(const QString &path, const QJsonDocument &document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document.toJson()) < 0 || !file.commit())
        throw ContentError((path + QStringLiteral(": cannot be written")).toStdString());
}

} // namespace

Library syntheticLibrary(int questions, quint32 seed)
{
    Library library;
    Catalogue &catalogue = library.catalogue;
    catalogue.enti.append({ QStringLiteral("ENTSYN"), QStringLiteral("Ente di prova") });
    Concorso concorso { QStringLiteral("9001"),
                        QStringLiteral("ENTSYN"),
                        QStringLiteral("Concorso sintetico"),
                        QStringLiteral("2026"),
                        QStringLiteral("Concorso sintetico di prova per i benchmark – 2026"),
                        {} };
    const int subjectCount = int(std::size(subjects));
    for (int s = 0; s < subjectCount; ++s) {
        // Two digits padded with zero: s = 0 gives SYN01 and s = 9 gives SYN10.
        const QString id = QStringLiteral("SYN%1").arg(s + 1, 2, 10, QLatin1Char('0'));
        catalogue.materie.append({ id, text(subjects[s]) });
        // Every other subject is marked sel, beginning with the first, so both values occur in the
        // catalogue.
        concorso.materie.append({ id, s % 2 == 0 });
    }
    catalogue.concorsi.append(concorso);

    Sequence random(seed);
    // Questions are created round robin but must be delivered subject by subject. With ten
    // subjects, i = 0 and i = 10 both land in the first list, which comes out as ids 900000001,
    // 900000011 and so on.
    QList<QList<Domanda>> bySubject(subjectCount);
    for (int i = 0; i < questions; ++i) {
        Domanda d;
        d.id = 900000000 + i + 1;
        d.idConcorso = concorso.id;
        d.idMateria = catalogue.materie[i % subjectCount].id;
        // Five openings and ten topics make only 50 combinations, so the running number is what
        // keeps every text different, as the content rules demand within a battery.
        d.testo = QStringLiteral("%1 %2? (n. %3)")
                      .arg(text(openings[random.next(std::size(openings))]),
                           text(topics[random.next(std::size(topics))]))
                      .arg(i + 1);
        // Gives 3, 4 or 5 answers; the server's DOMANDE table has five answer columns, so 5 is the
        // ceiling.
        const int count = 3 + int(random.next(3));
        // Steps of 3 through ten answers do not meet again within five picks: i = 0 takes entries
        // 0, 3, 6, 9 and 2. The number added at the end also keeps the answers of a question
        // distinct.
        for (int a = 0; a < count; ++a)
            d.risposte.append(text(answers[(i + a * 3) % std::size(answers)])
                              + QStringLiteral(" (%1)").arg(a + 1));
        // Counted from 1, hence the - 1 wherever it indexes risposte.
        d.corretta = 1 + int(random.next(quint32(count)));
        d.spiegazione = QStringLiteral("La risposta %1 è quella esatta: %2.")
                            .arg(d.corretta)
                            .arg(d.risposte[d.corretta - 1]);
        bySubject[i % subjectCount].append(d);
    }
    for (const QList<Domanda> &list : bySubject)
        library.domande.append(list);
    return library;
}

void writeContentFolder(const Library &library, const QString &contentDir)
{
    const Catalogue &catalogue = library.catalogue;
    QJsonArray enti, materie, concorsi;
    for (const Ente &e : catalogue.enti)
        enti.append(
            QJsonObject { { QStringLiteral("id"), e.id }, { QStringLiteral("name"), e.name } });
    for (const Materia &m : catalogue.materie)
        materie.append(
            QJsonObject { { QStringLiteral("id"), m.id }, { QStringLiteral("name"), m.name } });
    for (const Concorso &c : catalogue.concorsi) {
        QJsonArray list;
        // sel is written as the number 1 or 0, not as a JSON boolean.
        for (const MateriaDelConcorso &m : c.materie)
            list.append(QJsonObject { { QStringLiteral("id"), m.idMateria },
                                      { QStringLiteral("sel"), m.sel ? 1 : 0 } });
        concorsi.append(QJsonObject { { QStringLiteral("id"), c.id },
                                      { QStringLiteral("id_ente"), c.idEnte },
                                      { QStringLiteral("name"), c.name },
                                      { QStringLiteral("anno"), c.anno },
                                      { QStringLiteral("complete_name"), c.completeName },
                                      { QStringLiteral("materie"), list } });
    }
    const QDir root(contentDir);
    // Creates the content folder itself, with its parents; it also succeeds when the folder
    // already exists.
    if (!root.mkpath(QStringLiteral(".")))
        throw ContentError((contentDir + QStringLiteral(": cannot be created")).toStdString());
    writeJson(root.filePath(QStringLiteral("catalogue.json")),
              QJsonDocument(QJsonObject { { QStringLiteral("enti"), enti },
                                          { QStringLiteral("materie"), materie },
                                          { QStringLiteral("concorsi"), concorsi } }));

    // Collects the questions by relative path, such as batterie/9001/SYN01.json, so each file is
    // written once and whole. The first use of a key creates an empty array, and appending keeps
    // the order of library.domande within each file. A subject without questions gets no file.
    QMap<QString, QJsonArray> files;
    for (const Domanda &d : library.domande) {
        QJsonArray risposte;
        for (const QString &r : d.risposte)
            risposte.append(r);
        files[batteryFile(d.idConcorso, d.idMateria)].append(
            QJsonObject { { QStringLiteral("id"), d.id },
                          { QStringLiteral("testo"), d.testo },
                          { QStringLiteral("immagine"), d.immagine },
                          { QStringLiteral("risposte"), risposte },
                          { QStringLiteral("corretta"), d.corretta },
                          { QStringLiteral("spiegazione"), d.spiegazione } });
    }
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root.filePath(it.key());
        root.mkpath(QFileInfo(path).path());
        writeJson(path, QJsonDocument(it.value()));
    }
}

} // namespace content
