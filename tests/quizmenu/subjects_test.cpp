// The subject list of a battery from the main database, and the icon of each subject.
#include "QuizMenuData.h"
#include "engine/services/Resources.h"
#include "quizmenu/Subjects.h"

#include <QSet>

using namespace quizmenu;

namespace {
// The spelling is exact, including the lower-case initials of letteratura and lingue, because
// these strings are appended to the resource prefix and compared as they stand. The list serves
// two tests: one loads a picture for each entry, the other compares the entries with the icons
// that the database's subjects produce.
const QStringList iconNames = {
    QStringLiteral("Geometria"),     QStringLiteral("Cultura"),    QStringLiteral("Tecnologia"),
    QStringLiteral("letteratura"),   QStringLiteral("Matematica"), QStringLiteral("Storia"),
    QStringLiteral("Scienze"),       QStringLiteral("Geografia"),  QStringLiteral("lingue"),
    QStringLiteral("Arte"),          QStringLiteral("Attualita"),  QStringLiteral("Medicina"),
    QStringLiteral("Lessico"),       QStringLiteral("Morfologia"), QStringLiteral("Diagramma"),
    QStringLiteral("Professionali"),
};

// Keeps the order of the rows, so comparing the result with a QStringList checks the sorting as
// well as the content.
QStringList names(const QList<core::MATERIE_CONCORSI> &rows)
{
    QStringList list;
    for (const auto &row : rows)
        list.append(row.name);
    return list;
}

// Adds nothing to the fixture; it gives these tests their own suite name and lets them reach the
// database through the inherited main.
class Subjects : public QuizMenuData { };
} // namespace

TEST(NomeImm, TheFirstRowWithAKeywordInTheNameGivesTheIcon)
{
    struct Case {
        const char *name; // as lower-case as the list hands it over
        const char *icon;
    };
    // Several names would fit more than one icon, and these rows pin which one wins. "storia
    // dell'arte" must give Storia although it also contains "arte", and "lingua italiana" goes to
    // letteratura while "lingua inglese" goes to lingue. A name without a keyword, such as
    // "statistica" or the empty string, falls back to Diagramma.
    const Case cases[] = {
        { "geometria piana", "Geometria" },
        { "unità di misure", "Geometria" },
        { "educazione civica", "Cultura" },
        { "ortografia", "Cultura" },
        { "informatica", "Tecnologia" },
        { "tecnologie digitali", "Tecnologia" },
        { "diritto penale", "letteratura" },
        { "lingua italiana", "letteratura" },
        { "ordinamento degli enti locali", "letteratura" },
        { "sintassi", "letteratura" },
        { "contabilità pubblica", "Matematica" },
        { "ragioneria", "Matematica" },
        { "previdenza sociale", "Matematica" },
        { "storia dell'arte", "Storia" },
        { "ragionamento logico", "Scienze" },
        { "comprensione del testo", "Scienze" },
        { "scienze naturali", "Scienze" },
        { "geografia", "Geografia" },
        { "lingua inglese", "lingue" },
        { "tedesco", "lingue" },
        { "arte e immagine", "Arte" },
        { "attualità", "Attualita" },
        { "chimica", "Scienze" },
        { "fisica", "Scienze" },
        { "medicina del lavoro", "Medicina" },
        { "pediatra", "Medicina" },
        { "sinonimi e contrari", "Lessico" },
        { "relazioni pubbliche", "Lessico" },
        { "morfologia", "Morfologia" },
        { "organizzazione aziendale", "Diagramma" },
        { "sicurezza sul lavoro", "Professionali" },
        { "conoscenze professionali", "Professionali" },
        { "statistica", "Diagramma" },
        { "codice della strada", "Diagramma" },
        { "", "Diagramma" },
    };
    // The names hold accented letters and must be decoded as UTF-8; the icon names are plain
    // ASCII, so Latin-1 is enough for them.
    for (const Case &c : cases)
        EXPECT_EQ(nomeImm(QString::fromUtf8(c.name)), QLatin1String(c.icon)) << c.name;
}

TEST(NomeImm, TheKeywordsAreMatchedOnTheLowerCaseName)
{
    // The test is case-sensitive: the list lower-cases the name first.
    EXPECT_EQ(nomeImm(QStringLiteral("Storia")), QStringLiteral("Diagramma"));
    EXPECT_EQ(nomeImm(QStringLiteral("storia")), QStringLiteral("Storia"));
}

TEST(IconResource, NamesAreLowerCasedByUnicodeAndTheResourceKeepsTheIconsCase)
{
    struct Case {
        const char *name;
        const char *resource;
    };
    // "Diritto Penale" is lowered to "diritto penale", which selects letteratura, and the prefix
    // makes it "Img/Quiz/imgletteratura". The capital À in the first two rows needs Unicode
    // lower-casing, since an ASCII-only conversion would leave it unchanged.
    const Case cases[] = {
        { "ATTUALITÀ", "Img/Quiz/imgAttualita" },
        { "CONTABILITÀ PUBBLICA", "Img/Quiz/imgMatematica" },
        { "Diritto Penale", "Img/Quiz/imgletteratura" },
        { "Lingua Inglese", "Img/Quiz/imglingue" },
        { "Informatica", "Img/Quiz/imgTecnologia" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(iconResource(QString::fromUtf8(c.name)), QLatin1String(c.resource)) << c.name;
}

TEST(IconResource, EveryIconOfTheTableIsPackaged)
{
    for (const QString &icon : iconNames)
        EXPECT_FALSE(engine::Resources::picture(QStringLiteral("Img/Quiz/img") + icon).isNull())
            << icon.toStdString();
}

TEST_F(Subjects, TheSampleContentShowsEveryIcon)
{
    // A row type for the single selected column. The column table sits in a static inside a
    // function because a local class can't have static data members, and returning it by reference
    // is fine as it outlives the call.
    struct Name {
        QString name;
        static const auto &columns()
        {
            static const std::array<core::Column<Name>, 1> c { { core::column<&Name::name>(
                "name") } };
            return c;
        }
    };
    // A set, because different subjects can share an icon.
    QSet<QString> shown;
    // Cutting off the prefix leaves the bare icon name, so "Img/Quiz/imgArte" becomes "Arte".
    for (const Name &row :
         main->query<Name>(QStringLiteral("SELECT DISTINCT name FROM materie_concorsi")))
        shown.insert(iconResource(row.name).mid(QStringLiteral("Img/Quiz/img").size()));
    // Equality works both ways: it fails when an icon has no subject in the database, and also
    // when a subject yields an icon absent from the list.
    EXPECT_EQ(shown, QSet<QString>(iconNames.begin(), iconNames.end()));
}

TEST_F(Subjects, ACompetitionsSubjectsComeFromTheCatalogueByName)
{
    const auto rows = subjectsOf(*main, QStringLiteral("1011"));
    EXPECT_EQ(names(rows),
              (QStringList { QStringLiteral("Chimica"), QStringLiteral("Cultura generale"),
                             QStringLiteral("Diritto costituzionale"), QStringLiteral("Fisica"),
                             QStringLiteral("Lingua italiana"), QStringLiteral("Matematica"),
                             QStringLiteral("Sicurezza sui luoghi di lavoro") }));
    for (const auto &row : rows)
        EXPECT_EQ(row.id_concorso, QStringLiteral("1011"));
    // An id with no subjects gives an empty list.
    EXPECT_TRUE(subjectsOf(*main, QStringLiteral("0000")).isEmpty());
}

TEST_F(Subjects, APersonalBatteryListsThePairsItWasComposedFrom)
{
    // given: Storia from 1021 and Matematica from 1041, and a row of another battery
    const QString id = QStringLiteral("pers_l'esame \"di\" maggio");
    // The values are bound to placeholders, so the single and double quotes inside the battery id
    // reach the table intact.
    const auto add = [&](const QString &battery, const char *materia, const char *reale) {
        main->execute(QStringLiteral("INSERT INTO SCARICATI_MATERIE (id_concorso, id_materia, "
                                     "id_concorsoReale) VALUES (?, ?, ?)"),
                      battery, QLatin1String(materia), QLatin1String(reale));
    };
    // Storia goes in before Matematica, yet the list is expected in name order, so insertion order
    // can't satisfy the check.
    add(id, "STO", "1021");
    add(id, "MAT", "1041");
    // Shares competition 1021 with the Storia row, so selecting by id_concorsoReale without the
    // battery id would let it in.
    add(QStringLiteral("pers_altra"), "GEO", "1021");

    const auto rows = subjectsOf(*main, id);

    EXPECT_EQ(names(rows),
              (QStringList { QStringLiteral("Matematica"), QStringLiteral("Storia") }));
    EXPECT_EQ(rows[0].id_concorso, QStringLiteral("1041")); // the competition it was taken from
    EXPECT_EQ(rows[1].id_concorso, QStringLiteral("1021"));
    EXPECT_TRUE(subjectsOf(*main, QStringLiteral("pers_vuota")).isEmpty());
}
