#pragma once

#include <QFont>
#include <QMargins>
#include <QString>
#include <optional>

#include "labels/label.h"

class QCPItemText;

// The box of a text in pixels around its position's pixel.
struct TextBox
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A label that is one text item, left-aligned with side padding, placed in
// plot coordinates: its axes, font, colour and text are those of the item.
class TextItemLabel : public Label
{
    Q_OBJECT
public:
    TextItemLabel(QCustomPlot* plot, const QString& text);

    void setAxes(QCPAxis* keyAxis, QCPAxis* valueAxis) override;
    void setFontBigger() override;
    void setFontSmaller() override;
    void setFontSize(int fontSize) override;
    void setFontFamily(QString fontFamily) override;
    void setColor(QColor color) override;
    // The text's own axis, so that a drag moves a text on Y2 by Y2's amount.
    QCPAxis* getValueAxis() override;
    QString getLabelInfo() override;
    int getFontSize() override;

    QCPItemText* getTextItem() const { return textItem; }
    // The text item's corners around its position, as the item itself lays
    // them out. Laying a text out is what its measuring costs, so the box is
    // measured once and again only when the text, its font, its alignments
    // or its padding change. None for a turned text, or one far off the
    // chart.
    std::optional<TextBox> textBox() const;

public slots:
    void textItem_selectionChanged(bool selected);

protected:
    QCPItemText* textItem = nullptr;

private:
    struct Measured
    {
        QString text;
        QFont font;
        int textAlignment = 0;
        int positionAlignment = 0;
        QMargins padding;
        TextBox box;
    };
    mutable std::optional<Measured> m_measured;
};
