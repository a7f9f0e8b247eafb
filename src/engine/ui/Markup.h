#pragma once

#include <QString>

namespace engine::ui {

// The label markup: "[rrggbb]" (or "[rrggbbaa]") colours the text that follows until "[-]";
// "[url=target]" … "[/url]" makes a link; "[b]", "[i]", "[u]", "[s]", "[sub]", "[sup]" with
// their closing forms. Anything else in brackets is plain text. Line breaks are kept.
QString markupToHtml(const QString &markup);
// The text as it reads on screen, without the markup.
QString stripMarkup(const QString &markup);

} // namespace engine::ui
