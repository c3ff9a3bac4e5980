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

void SettingsRowCaption::setColoured(QLabel* label, const QColor& background, const QColor& text,
                                     int padding)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    // A padded label has a frame under a style sheet, and a framed label
    // keeps its text half an x from the side it is aligned to and takes the
    // width of an x more.
    const int x = padding > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) : 0;
    label->setContentsMargins(0, padding, x - x / 2, padding);
    if (x > 0)
        label->setIndent(x / 2);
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
