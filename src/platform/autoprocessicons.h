#pragma once

#include <QFile>
#include <QIcon>
#include <QStyle>
#include <QWidget>

// The helper's icons: the resource when the bundle holds it, else the
// style's icon of the same meaning.
inline QIcon autoProcessIcon(const QString& resource, QStyle::StandardPixmap fallback,
                             const QWidget* widget)
{
    if (QFile::exists(resource))
        return QIcon(resource);
    return widget->style()->standardIcon(fallback, nullptr, widget);
}
