#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QStringList>

// The texts on screen that do not fit their widget, as "name: text": a label whose laid-out
// text is wider or taller than the label, a button caption that needs more room than the
// button has. Lay the scene out first (a frame and a screenshot).
inline void collectTextsThatDoNotFit(QQuickItem *item, QStringList &out)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (auto *label = qobject_cast<engine::ui::Label *>(item)) {
        if (label->implicitWidth() > label->width() + 0.5
            || label->implicitHeight() > label->height() + 0.5)
            out.append(label->objectName() + QStringLiteral(": ") + label->plainText());
    } else if (auto *button = qobject_cast<engine::ui::Button *>(item);
               button && !button->text().isEmpty()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(qMax(1, qRound(button->fontSize())));
        font.setBold(true);
        const QRectF room(0, 0, button->width() - 16, button->height());
        const QRectF needed = QFontMetricsF(font).boundingRect(
            room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        if (needed.width() > room.width() + 0.5 || needed.height() > room.height() + 0.5)
            out.append(button->objectName() + QStringLiteral(": ") + button->text());
    }
    for (QQuickItem *child : item->childItems())
        collectTextsThatDoNotFit(child, out);
}

inline QStringList textsThatDoNotFit(QQuickItem *root)
{
    QStringList out;
    if (root)
        collectTextsThatDoNotFit(root, out);
    return out;
}
