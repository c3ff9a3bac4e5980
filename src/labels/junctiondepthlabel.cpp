/*
 * Shows a measured junction depth as a text item and a horizontal line at the concentration. Two
 * positions are kept apart: the junction itself, from which the text content and the line are
 * derived, and the place of the text, which the user may move. Shifting touches the text alone,
 * setCoords moves both, and a unit change scales each from its own value. On a unit change the
 * positions must be converted before the content, since the content prints the stored junction
 * depth.
 */
#include "labels/junctiondepthlabel.h"

#include "labels/curveinfotext.h"
#include "labels/labelhost.h"
#include "plot/chartwidget.h"

JunctionDepthLabel::JunctionDepthLabel(QCustomPlot* plot, QCPGraph* graph, double depth, double y,
                                       double concentration, QString labelUnit)
    : Label(plot, graph), junctionDepthXPos(depth), junctionDepthYPos(y), concentrationPos(concentration)
{
    // Has to be set before initialJunctionDepthText() below, which prints it.
    unit = labelUnit;
    junctionDepthText = new QCPItemText(plot);
    concentrationLineItem = new QCPItemLine(plot);
    for (QCPAbstractItem* item : std::initializer_list<QCPAbstractItem*>{junctionDepthText, concentrationLineItem}) {
        // Registering both items with the base class makes selection act on them together and
        // removes them from the chart along with the label.
        addItem(item);
        connect(item, &QCPAbstractItem::selectionChanged, this,
                &JunctionDepthLabel::junctionDepthLabel_selectionChanged);
    }
    junctionDepthText->position->setCoords(depth, y);
    xPos = depth;
    yPos = y;
    placeConcentrationLine();
    initialJunctionDepthText();
    // The line is placed but stays hidden until setConcentrationVisible(true).
    concentrationLineItem->setVisible(false);
}

void JunctionDepthLabel::junctionDepthLabel_selectionChanged(bool selected)
{
    // Selecting one item selects the other. The item signals only a real change of state, so the
    // calls this triggers come to an end by themselves.
    setSelected(selected);
}

// Builds the text from nothing, so a concentration appended earlier is lost;
// transformLabelContent_byUnit() puts it back. Without a curve the name is empty.
void JunctionDepthLabel::initialJunctionDepthText()
{
    const QCPGraph* graph = getCurve();
    junctionDepthText->setText(
        CurveInfoText::junctionDepthText(graph ? graph->name() : QString(), junctionDepthXPos, unit));
    junctionDepthText->setPadding(QMargins(20, 0, 20, 0));
}

// Adds to whatever text is there. Call it once after initialJunctionDepthText(); a second call
// would append the concentration again.
void JunctionDepthLabel::appendConcentrationText()
{
    junctionDepthText->setText(CurveInfoText::withConcentration(junctionDepthText->text(), concentrationPos));
}

bool JunctionDepthLabel::hasConcentrationText() const
{
    // No flag is stored: the "@" written by appendConcentrationText() is itself the state.
    return junctionDepthText->text().contains(QLatin1Char('@'));
}

void JunctionDepthLabel::setConcentrationVisible(bool visible)
{
    concentrationLineItem->setVisible(visible);
}

bool JunctionDepthLabel::isConcentrationVisible() const
{
    return concentrationLineItem->visible();
}

// Uses the junction, not the text position, so the line still ends at the junction after the text
// was dragged away. Needed after each change of junctionDepthXPos.
void JunctionDepthLabel::placeConcentrationLine()
{
    concentrationLineItem->start->setCoords(0, concentrationPos);
    concentrationLineItem->end->setCoords(junctionDepthXPos, concentrationPos);
}

void JunctionDepthLabel::renewAxes()
{
    QCPGraph* graph = getCurve();
    if (!graph)
        return;
    // All three positions must change axes together, or the text and its line would be drawn on
    // different scales. Their coordinates keep their numbers and are read on the new axes.
    for (QCPItemPosition* position :
         {junctionDepthText->position, concentrationLineItem->start, concentrationLineItem->end})
        position->setAxes(graph->keyAxis(), graph->valueAxis());
    // Saved with the label, so that it comes back on these axes.
    keyAxisName = getAxisName(graph->keyAxis());
    valueAxisName = getAxisName(graph->valueAxis());
    redraw();
}

// The concentration is not changed by y: the line keeps its height and only its right end follows
// x.
void JunctionDepthLabel::setCoords(double x, double y)
{
    xPos = x;
    yPos = y;
    junctionDepthXPos = x;
    junctionDepthYPos = y;
    junctionDepthText->position->setCoords(x, y);
    placeConcentrationLine();
    redraw();
}

void JunctionDepthLabel::setTextCoords(double x, double y)
{
    junctionDepthText->position->setCoords(x, y);
    xPos = x;
    yPos = y;
    redraw();
}

void JunctionDepthLabel::setFontSize(int fontSize)
{
    setTextItemFontSize(junctionDepthText, fontSize);
}

void JunctionDepthLabel::setColor(QColor newColor)
{
    junctionDepthText->setColor(newColor);
    concentrationLineItem->setPen(QPen(newColor));
    // The selected line turns blue whatever colour the label has.
    concentrationLineItem->setSelectedPen(QPen(QBrush(Qt::blue), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

QCPAxis* JunctionDepthLabel::getValueAxis()
{
    return junctionDepthText->position->valueAxis();
}

// The result is in key axis units, while getHeight() returns pixels. Only the text is measured;
// the line would stretch the width back to depth 0.
double JunctionDepthLabel::getWidth()
{
    double low = junctionDepthText->position->key();
    double high = low;
    for (QCPItemAnchor* anchor : junctionDepthText->anchors()) {
        const double key = customPlot->xAxis->pixelToCoord(anchor->pixelPosition().x());
        low = std::min(low, key);
        high = std::max(high, key);
    }
    return high - low;
}

double JunctionDepthLabel::getHeight()
{
    double low = 1e20, high = -1e20;
    for (QCPItemAnchor* anchor : junctionDepthText->anchors()) {
        low = std::min(low, anchor->pixelPosition().y());
        high = std::max(high, anchor->pixelPosition().y());
    }
    return high - low;
}

// Read from the item rather than from xPos, because shiftDelta() moves the item without updating
// xPos.
double JunctionDepthLabel::getXPos()
{
    return junctionDepthText->position->key();
}

double JunctionDepthLabel::getYPos()
{
    return junctionDepthText->position->value();
}

double JunctionDepthLabel::getPixelCenterY()
{
    double low = 1e20, high = -1e20;
    for (QCPItemAnchor* anchor : junctionDepthText->anchors()) {
        low = std::min(low, anchor->pixelPosition().y());
        high = std::max(high, anchor->pixelPosition().y());
    }
    return (low + high) / 2;
}

int JunctionDepthLabel::getFontSize()
{
    return junctionDepthText->font().pointSize();
}

QColor JunctionDepthLabel::getColor()
{
    return junctionDepthText->color();
}

QList<double> JunctionDepthLabel::getPosList()
{
    // The order is fixed: text x and y, junction x and y, concentration.
    return {getXPos(), getYPos(), junctionDepthXPos, junctionDepthYPos, concentrationPos};
}

void JunctionDepthLabel::shiftDelta(double xShiftTotal, double yShiftTotal, double xMagnifiedTotal,
                                    double yMagnifiedTotal)
{
    if (!shiftDeltaEnabled)
        return;
    QCPItemPosition* position = junctionDepthText->position;
    // The arguments are totals, so only the step since the previous call is applied. A text at key
    // 100, with the total shift going from 5 to 8 and the magnification unchanged, moves to 103.
    // The junction and its line stay.
    position->setCoords(xShiftStep(xShiftTotal) + xMagnificationStep(xMagnifiedTotal) * position->key(),
                        yShiftStep(yShiftTotal) + yMagnificationStep(yMagnifiedTotal) * position->value());
    xShift = xShiftTotal;
    yShift = yShiftTotal;
    xMagnified = xMagnifiedTotal;
    yMagnified = yMagnifiedTotal;
    // Must come after the steps are taken, as they are measured against the remembered totals.
    rememberShift(xShiftTotal, yShiftTotal, xMagnifiedTotal, yMagnifiedTotal);
}

void JunctionDepthLabel::enterFineTuningMode(QPoint, LabelHost* host)
{
    // The base version is not called, so the label stays shiftable while the window is open.
    if (host)
        host->openJunctionDepthWindow(this);
}

void JunctionDepthLabel::transformXPos_byUnitFactor(double factor)
{
    // The measured depth and the text convert each by themselves, so a text
    // moved away from the junction keeps the junction's own depth.
    junctionDepthXPos *= factor;
    // With the junction at 100, the text at 120 and a factor of 10, the line ends at 1000 and the
    // text stands at 1200. The wording is not touched here.
    placeConcentrationLine();
    setTextCoords(getXPos() * factor, getYPos());
}

void JunctionDepthLabel::transformLabelContent_byUnit(QString toUnit)
{
    // Asked before the text is rebuilt, because the rebuild removes the "@" that answers the
    // question.
    const bool withConcentration = hasConcentrationText();
    unit = toUnit;
    initialJunctionDepthText();
    if (withConcentration)
        appendConcentrationText();
}

QJsonObject JunctionDepthLabel::toJsonObject()
{
    QJsonObject object = Label::toJsonObject();
    // Replaces the xPos the base class has just written, which can lag behind the item after a
    // shift.
    object.insert(QStringLiteral("xPos"), getXPos());
    object.insert(QStringLiteral("yPos"), getYPos());
    object.insert(QStringLiteral("junctionDepthXPos"), junctionDepthXPos);
    object.insert(QStringLiteral("junctionDepthYPos"), junctionDepthYPos);
    object.insert(QStringLiteral("concentrationPos"), concentrationPos);
    // Line and text carry the concentration independently of each other, so each gets its own key.
    object.insert(QStringLiteral("concentrationVisible"), isConcentrationVisible());
    // Whether the text carries the concentration, so it comes back with it.
    object.insert(QStringLiteral("concentrationTextVisible"), hasConcentrationText());
    object.insert(QStringLiteral("unit"), unit);
    const QCPGraph* graph = getCurve();
    object.insert(QStringLiteral("curveName"), graph ? graph->name() : QString());
    return object;
}
