#include "banks/PersonalName.h"

#include "banks/Texts.h"
#include "core/Names.h"

namespace banks {

namespace {

const QString personalPrefix = QStringLiteral("pers_");

// Characters that would lead out of the data folder or that a name should never hold: controls,
// invisible format characters, line and paragraph separators, halves of a surrogate pair.
bool forbidden(const QString &name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QStringLiteral("..")))
        return true;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

QString personalName(const QString &typed)
{
    return typed.trimmed();
}

std::optional<QString> personalNameRefusal(const QString &typed, const QStringList &registered)
{
    if (forbidden(typed))
        return texts::nomeNonValido;
    const QString name = personalName(typed);
    if (name.size() <= 2)
        return texts::nomeTroppoBreve;
    if (name.size() > maxPersonalNameLength)
        return texts::nomeTroppoLungo;
    for (const QString &id : registered)
        if (core::BatteriaPersonalizzata(id)
            && personalName(id.mid(personalPrefix.size())).compare(name, Qt::CaseInsensitive) == 0)
            return texts::nomeGiaUtilizzato;
    return std::nullopt;
}

} // namespace banks
