/*
 * Picks a subject's icon from its name and reads the subjects of a battery. The icon comes from an
 * ordered keyword table, searched by nomeImm on a name that iconResource has lower-cased first.
 * subjectsOf reads one competition's rows directly, while a personal battery takes two queries:
 * the pairs it is made of, then the subject rows those pairs point to.
 */
#include "quizmenu/Subjects.h"

#include "core/Database.h"
#include "core/Names.h"

#include <QStringList>
#include <array>
#include <initializer_list>

namespace quizmenu {

namespace {

// Keywords are matched as lower-case substrings, so stems such as "tecnologi" cover several
// endings.
struct IconRow {
    std::initializer_list<const char *> keywords;
    const char *icon;
};

// Tried in order: "storia dell'arte" is Storia, "informatica" Tecnologia.
const std::array<IconRow, 17> iconTable { {
    { { "geometria", "misure" }, "Geometria" },
    { { "educazione", "cultura", "ortografia" }, "Cultura" },
    { { "informatica", "tecnologi" }, "Tecnologia" },
    { { "letteratur", "diritto", "grammatica", "italian", "legislazione", "ordinamento", "penale",
        "sintassi" },
      "letteratura" },
    { { "aritmetica", "contabile", "contabilità", "matematica", "previdenza", "ragioneria" },
      "Matematica" },
    { { "storia" }, "Storia" },
    { { "scienz", "comprensione", "logica", "ragionamento" }, "Scienze" },
    { { "geografia" }, "Geografia" },
    { { "francese", "inglese", "spagnolo", "tedesco" }, "lingue" },
    { { "arte" }, "Arte" },
    { { "attualit" }, "Attualita" },
    { { "biologia", "chimica", "fisica" }, "Scienze" },
    { { "medicina", "chirurgia", "farmacologia", "ginecologia", "patologia", "pediatra", "medica" },
      "Medicina" },
    { { "lessico", "relazioni", "semantica", "sinonimi" }, "Lessico" },
    { { "morfologia" }, "Morfologia" },
    { { "organizzazione", "programmazione", "progettazione", "regolamenti", "serie", "sistemi" },
      "Diagramma" },
    { { "professional", "sicurezza" }, "Professionali" },
} };

} // namespace

QString nomeImm(const QString &lowerCaseName)
{
    // Row order decides when several keywords fit: "educazione fisica" stops at "educazione" and
    // gets Cultura, though "fisica" stands in a later row for Scienze.
    for (const IconRow &row : iconTable) {
        for (const char *keyword : row.keywords) {
            if (lowerCaseName.contains(QString::fromUtf8(keyword)))
                return QString::fromLatin1(row.icon);
        }
    }
    return QStringLiteral("Diagramma");
}

QString iconResource(const QString &subjectName)
{
    return QStringLiteral("Img/Quiz/img") + nomeImm(subjectName.toLower());
}

QList<core::MATERIE_CONCORSI> subjectsOf(core::Connection &main, const QString &batteryId)
{
    if (!core::BatteriaPersonalizzata(batteryId)) {
        return main.query<core::MATERIE_CONCORSI>(
            QStringLiteral("SELECT * FROM materie_concorsi WHERE ID_CONCORSO = ? ORDER BY name"),
            batteryId);
    }
    const auto pairs = main.query<core::SCARICATI_MATERIE>(
        QStringLiteral("SELECT id_concorso,id_materia, id_concorsoReale FROM SCARICATI_MATERIE "
                       "where id_concorso =?"),
        batteryId);
    // Without pairs the condition below would be empty and leave WHERE directly before ORDER BY,
    // which is not valid SQL.
    if (pairs.isEmpty())
        return {};
    QStringList conditions;
    core::SqlValues values;
    for (const core::SCARICATI_MATERIE &pair : pairs) {
        conditions.append(QStringLiteral("(id_concorso = ? AND id_materia = ?)"));
        // Values go in the order of the two placeholders: two pairs give two bracketed conditions
        // joined by OR and four values. The competition is id_concorsoReale, not the battery id
        // the pairs were selected by.
        values.append(pair.id_concorsoReale);
        values.append(pair.id_materia);
    }
    return main.queryWith<core::MATERIE_CONCORSI>(
        QStringLiteral("SELECT * FROM materie_concorsi WHERE %1 ORDER BY name")
            .arg(conditions.join(QStringLiteral(" OR "))),
        values);
}

} // namespace quizmenu
