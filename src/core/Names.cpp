#include "core/Names.h"

namespace core {

namespace {
// "%XX" for each byte of the code unit or point in UTF-8 (a lone surrogate as its three bytes).
void escape(QString &out, char32_t codePoint)
{
    QByteArray bytes;
    if (codePoint < 0x80) {
        bytes.append(char(codePoint));
    } else if (codePoint < 0x800) {
        bytes.append(char(0xC0 | (codePoint >> 6))).append(char(0x80 | (codePoint & 0x3F)));
    } else {
        bytes.append(char(0xE0 | (codePoint >> 12)))
            .append(char(0x80 | ((codePoint >> 6) & 0x3F)))
            .append(char(0x80 | (codePoint & 0x3F)));
    }
    for (const char byte : bytes)
        out += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
}

// The id as one file name of the data folder: the characters that could name another folder
// (separators), that some file systems refuse or that read back as others (controls, lone
// surrogates) are written "%XX", and so is "%" itself, so that two ids never share a file.
QString fileNamePart(const QString &id)
{
    QString out;
    out.reserve(id.size());
    for (qsizetype i = 0; i < id.size(); ++i) {
        const QChar c = id[i];
        if (c.isHighSurrogate() && i + 1 < id.size() && id[i + 1].isLowSurrogate()) {
            out += c;
            out += id[++i];
        } else if (c.isSurrogate() || c.unicode() < 0x20 || c.unicode() == 0x7F
                   || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('%')) {
            escape(out, c.unicode());
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

QString NomeDB(const QString &idConcorso)
{
    if (idConcorso.isEmpty())
        return QStringLiteral("basedati.db");
    return QStringLiteral("basedati_") + fileNamePart(idConcorso) + QStringLiteral(".db");
}

bool BatteriaPersonalizzata(const QString &id)
{
    return id.startsWith(QStringLiteral("pers_"));
}

QString NoSSL(const QString &address)
{
    QString plain = address;
    return plain.replace(QStringLiteral("https"), QStringLiteral("http"));
}

} // namespace core
