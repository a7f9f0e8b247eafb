/*
 * Turns bracket markup into HTML, or drops it to leave plain text. Both run through one scanner,
 * which splits the string into recognised tags and runs of other text and hands them to two
 * callbacks in source order, so both results agree on what counts as a tag. The HTML side keeps a
 * stack of the closing tags it still owes, so its output stays properly nested.
 */
#include "engine/ui/Markup.h"

#include <QRegularExpression>
#include <QStringList>

namespace engine::ui {

namespace {
// An empty string passes too, so callers check the length first.
bool isHex(const QStringView text)
{
    for (QChar c : text) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    }
    return true;
}

// Walks the markup; `tag` gets each recognised tag (without brackets), `text` the rest.
template<class Tag, class Text> void scan(const QString &markup, Tag tag, Text text)
{
    static const QStringList simple
        = { QStringLiteral("b"), QStringLiteral("i"),   QStringLiteral("u"),
            QStringLiteral("s"), QStringLiteral("sub"), QStringLiteral("sup") };
    qsizetype i = 0;
    QString run;
    while (i < markup.size()) {
        if (markup[i] == QLatin1Char('[')) {
            const qsizetype close = markup.indexOf(QLatin1Char(']'), i + 1);
            if (close > i) {
                const QString inner = markup.mid(i + 1, close - i - 1);
                const bool colour = (inner.size() == 6 || inner.size() == 8) && isHex(inner);
                const bool known = colour || inner == QLatin1String("-")
                    || inner.startsWith(QLatin1String("url=")) || inner == QLatin1String("/url")
                    || simple.contains(inner)
                    || (inner.startsWith(QLatin1Char('/')) && simple.contains(inner.mid(1)));
                if (known) {
                    // The text gathered so far goes out before the tag, to keep the callbacks in
                    // source order.
                    if (!run.isEmpty())
                        text(run);
                    run.clear();
                    tag(inner);
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unclosed or unknown bracket adds only its "[" here and the walk goes on one character
        // later, so a tag inside it is still found: "[x[b]" gives the text "[x", then the tag "b".
        run += markup[i];
        ++i;
    }
    if (!run.isEmpty())
        text(run);
}
} // namespace

QString markupToHtml(const QString &markup)
{
    QString html;
    QStringList open; // closing tags of what is open, innermost last
    // Closing an outer tag first closes all that was opened inside it, without reopening it: in
    // "[b][i]x[/b]y" the "[/b]" ends the italics, then the bold, and y is plain. With no open
    // match it adds nothing.
    auto closeUpTo = [&](const QString &closing) {
        const qsizetype at = open.lastIndexOf(closing);
        if (at < 0)
            return;
        while (open.size() > at) {
            html += open.takeLast();
        }
    };
    scan(
        markup,
        [&](const QString &tag) {
            if (tag == QLatin1String("-")) {
                closeUpTo(QStringLiteral("</span>"));
            } else if (tag.startsWith(QLatin1String("url="))) {
                html += QStringLiteral("<a href=\"%1\">").arg(tag.mid(4).toHtmlEscaped());
                open.append(QStringLiteral("</a>"));
            } else if (tag == QLatin1String("/url")) {
                closeUpTo(QStringLiteral("</a>"));
            } else if (tag.startsWith(QLatin1Char('/'))) {
                closeUpTo(QStringLiteral("</%1>").arg(tag.mid(1)));
            } else if ((tag.size() == 6 || tag.size() == 8) && isHex(tag)) {
                const QString rgb = tag.left(6);
                // "[ff000080]" gives 128 / 255, about 0.502, and the rgba form; an alpha of "ff"
                // gives exactly 1.0 and the plain "#" form.
                const double alpha = tag.size() == 8 ? tag.mid(6).toInt(nullptr, 16) / 255.0 : 1.0;
                html += alpha < 1.0 ? QStringLiteral("<span style=\"color:rgba(%1,%2,%3,%4)\">")
                                          .arg(rgb.mid(0, 2).toInt(nullptr, 16))
                                          .arg(rgb.mid(2, 2).toInt(nullptr, 16))
                                          .arg(rgb.mid(4, 2).toInt(nullptr, 16))
                                          .arg(alpha)
                                    : QStringLiteral("<span style=\"color:#%1\">").arg(rgb);
                open.append(QStringLiteral("</span>"));
            } else {
                html += QStringLiteral("<%1>").arg(tag);
                open.append(QStringLiteral("</%1>").arg(tag));
            }
        },
        [&](const QString &run) {
            // Escaping comes first, or the inserted line breaks would be escaped as well.
            html += run.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
        });
    // Tags left open at the end of the markup are closed here, innermost first.
    while (!open.isEmpty())
        html += open.takeLast();
    return html;
}

QString stripMarkup(const QString &markup)
{
    QString plain;
    scan(
        markup, [](const QString &) {}, [&](const QString &run) { plain += run; });
    return plain;
}

} // namespace engine::ui
