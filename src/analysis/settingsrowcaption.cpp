#include "analysis/settingsrowcaption.h"

#include "analysis/settingsrowsizes.h"

SettingsRowCaption::SettingsRowCaption(const QString& text, QWidget* parent) : QLabel(text, parent)
{
}

QString SettingsRowCaption::content(bool minimum) const
{
    const QMargins margins = contentsMargins();
    const QSize least = minimumSize();
    QString content;
    content.reserve(32 + text().size());
    for (int number : {int(minimum), int(textFormat()), int(alignment()), int(wordWrap()), margin(),
                       indent(), frameWidth(), margins.left(), margins.top(), margins.right(),
                       margins.bottom(), least.width(), least.height()})
        SettingsRowSizes::addNumber(content, number);
    content.append(text());
    return content;
}

QSize SettingsRowCaption::sizeHint() const
{
    // The font the hints are measured with is the polished one.
    ensurePolished();
    return SettingsRowSizes::measuredOnce(this, content(false),
                                          [this] { return QLabel::sizeHint(); });
}

QSize SettingsRowCaption::minimumSizeHint() const
{
    ensurePolished();
    return SettingsRowSizes::measuredOnce(this, content(true),
                                          [this] { return QLabel::minimumSizeHint(); });
}
