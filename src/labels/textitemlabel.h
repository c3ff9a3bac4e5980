#pragma once

#include "labels/label.h"

class QCPItemText;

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

public slots:
    void textItem_selectionChanged(bool selected);

protected:
    QCPItemText* textItem = nullptr;
};
