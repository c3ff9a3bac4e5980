#include "analysis/settingsrowsizes.h"

#include <QAbstractButton>
#include <QFont>
#include <QHash>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace SettingsRowSizes {

namespace {

struct Key
{
    const QMetaObject* kind;
    // The style itself and its kind (a style that goes and a new one that
    // takes its place in memory differ in kind, or measure alike).
    const QStyle* style;
    const QMetaObject* styleKind;
    QFont font;
    int dpiX;
    int dpiY;
    QString content;

    bool operator==(const Key& other) const
    {
        return kind == other.kind && style == other.style && styleKind == other.styleKind &&
               dpiX == other.dpiX && dpiY == other.dpiY && content == other.content &&
               font == other.font;
    }
};

uint qHash(const Key& key, uint seed = 0)
{
    return ::qHash(key.content, ::qHash(key.font, seed ^ uint(key.dpiX * 31 + key.dpiY)));
}

// Distinct keys are few (a caption per text, a chooser per curve list); the
// bound only keeps a long session's changing curve lists from piling up.
constexpr int mostKept = 4096;

} // namespace

void addNumber(QString& content, int number)
{
    content.append(QChar(ushort(uint(number) & 0xffff)));
    content.append(QChar(ushort(uint(number) >> 16)));
}

QSize measuredOnce(const QWidget* widget, const QString& content,
                   const std::function<QSize()>& measure)
{
    QStyle* style = widget->style();
    if (style->inherits("QStyleSheetStyle"))
        return measure();
    static QHash<Key, QSize> measured;
    Key key{widget->metaObject(), style, style->metaObject(), widget->font(), 0, 0, content};
    key.dpiX = widget->logicalDpiX();
    key.dpiY = widget->logicalDpiY();
    const auto found = measured.constFind(key);
    if (found != measured.constEnd())
        return found.value();
    if (measured.size() >= mostKept)
        measured.clear();
    const QSize size = measure();
    measured.insert(std::move(key), size);
    return size;
}

QString buttonContent(const QAbstractButton* button)
{
    if (!button->icon().isNull())
        return QString();
    QString content;
    SettingsRowSizes::addNumber(content, button->iconSize().width());
    SettingsRowSizes::addNumber(content, button->iconSize().height());
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->menu())
            return QString();
        for (bool flag : {push->isDefault(), push->autoDefault(), push->isFlat()})
            SettingsRowSizes::addNumber(content, int(flag));
    }
    content.append(button->text());
    return content;
}

} // namespace SettingsRowSizes
