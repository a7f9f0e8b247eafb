/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup, so they are declared in
 * the namespace Qt's types live in.
 */
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>

// Failure messages show Qt strings as text instead of their bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '{';
    // Entries a and b print as {"a", "b"}; an empty list prints as {}.
    for (qsizetype i = 0; i < list.size(); ++i)
        *out << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *out << '}';
}
inline void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << " x " << size.height();
}
QT_END_NAMESPACE
