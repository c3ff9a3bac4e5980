#pragma once

#include <QColor>
#include <QList>

class ArrowData;
class QCustomPlot;

// A list of arrows that does not own them; deleteAllArrowData is the one
// place that deletes them. Least form of the arrows subsystem's list.
class ArrowList
{
public:
    int count() const { return m_arrows.size(); }
    bool isEmpty() const { return m_arrows.isEmpty(); }
    ArrowData* at(int i) const { return m_arrows.value(i); }
    void append(ArrowData* arrow) { m_arrows.append(arrow); }

    void setArrowColor(QColor color, QColor selectedColor);
    void setArrowColor_byCreatorColor();
    // Deletes every arrow and empties the list; this form draws no chart
    // items, so there are none to take off the plot.
    void deleteAllArrowData(QCustomPlot* plot);

private:
    QList<ArrowData*> m_arrows;
};
