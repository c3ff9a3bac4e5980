/*
 * Provides the common ground for chart labels: a list of chart items treated as one object, with
 * shared selection, measuring, shifting and saving. Mouse shifts arrive as running totals; the
 * step helpers turn them into changes against the last remembered totals, and these must be stored
 * after each move. Fine tuning switches that shifting off until it is left again. Many virtual
 * operations are empty here or give a simple default for derived labels to replace. Most changes
 * end in a queued redraw.
 */
#include "labels/label.h"

#include <QDebug>
#include <QMouseEvent>
#include <cmath>

#include "platform/fonts.h"
#include "platform/usercharacter.h"
#include "labels/labelhost.h"
#include "plot/chartwidget.h"
#include "platform/debugchannel.h"

namespace {

// The application fonts are registered once for all labels.
void registerLabelFonts()
{
    // A local static is initialised once, on the first call; the comma expression turns the font
    // loading into its value.
    static const bool registered = (loadCustomFonts(), true);
    Q_UNUSED(registered);
}

// The chart's third value axis: the second axis on the right, when there is one.
QCPAxis* thirdValueAxisOf(QCustomPlot* plot)
{
    QCPAxisRect* rect = plot ? plot->axisRect() : nullptr;
    // With fewer than two axes on the right there is no index 1 to ask for.
    if (!rect || rect->axisCount(QCPAxis::atRight) < 2)
        return nullptr;
    return rect->axis(QCPAxis::atRight, 1);
}

// Start values for a minimum and a maximum search: the low one is huge and the high one hugely
// negative, so the first real coordinate replaces both.
const double noExtentLow = 1e20;
const double noExtentHigh = -1e20;

} // namespace

double getDistance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

Label::Label(QCustomPlot* customPlot, QCPGraph* curve) : customPlot(customPlot), curve(curve)
{
    // Comes before the font is built, so that the family it names is already registered.
    registerLabelFonts();
    font = QFont(labelFontFamily, labelFontSize);
}

Label::~Label()
{
    // The items belong to the label: they leave the chart when it is deleted.
    removeAllItems();
}

// --- Item bookkeeping ---

void Label::removeAllItems()
{
    // The chart deletes an item when removing it, so the list holds dead pointers until it is
    // cleared. Without a chart only the list is emptied.
    for (int i = itemList.size() - 1; i >= 0 && customPlot; --i)
        customPlot->removeItem(itemList.at(i));
    itemList.clear();
    redraw();
}

void Label::addItem(QCPAbstractItem* item)
{
    // The chart registers an item when it is made; the label only keeps it.
    if (item && !itemList.contains(item))
        itemList.append(item);
    redraw();
}

void Label::removeItem(QCPAbstractItem* item)
{
    // Items of other labels are ignored; the chart would otherwise delete something this label
    // does not own.
    if (!itemList.contains(item))
        return;
    itemList.removeAll(item);
    if (customPlot)
        customPlot->removeItem(item);
    redraw();
}

bool Label::containsItem(QCPAbstractItem* item) const
{
    return itemList.contains(item);
}

// One selected item is enough, whereas setSelected() acts on the whole list. isItemSelectable()
// and setSelectable() follow the same pattern.
bool Label::isSelected() const
{
    for (QCPAbstractItem* item : itemList)
        if (item->selected())
            return true;
    return false;
}

void Label::setSelected(bool selected)
{
    for (QCPAbstractItem* item : itemList)
        item->setSelected(selected);
    redraw();
}

bool Label::isItemSelectable() const
{
    for (QCPAbstractItem* item : itemList)
        if (item->selectable())
            return true;
    return false;
}

void Label::setSelectable(bool selectable)
{
    for (QCPAbstractItem* item : itemList)
        item->setSelectable(selectable);
    redraw();
}

bool Label::isHoveredByMouse(QMouseEvent* event)
{
    const QPointF point(std::round(event->localPos().x()), std::round(event->localPos().y()));
    for (QCPAbstractItem* item : itemList) {
        const double distance = item->selectTest(point, true);
        // selectTest() returns a negative value for an item that is not hit or, given the true
        // above, not selectable. Other results are pixel distances, and below 10 counts as
        // hovering.
        if (distance >= 0 && distance < 10.0) {
            qCDebug(lcTrace) << "label hovered at distance" << distance;
            return true;
        }
    }
    return false;
}

bool Label::isDoseLabel()
{
    // Depends on getLabelInfo(), which is empty in this class, so the answer is false unless a
    // derived label supplies the text.
    return getLabelInfo().contains(QLatin1String("Dose"));
}

// Inverse of getAxis(). These names are what toJsonObject() saves, so both functions must use the
// same four. An axis outside them gives an empty name, which getAxis() turns into a null pointer.
QString Label::getAxisName(QCPAxis* axis) const
{
    if (!axis || !customPlot)
        return QString();
    if (axis == customPlot->xAxis)
        return QStringLiteral("xAxis");
    if (axis == customPlot->yAxis)
        return QStringLiteral("yAxis1");
    if (axis == customPlot->yAxis2)
        return QStringLiteral("yAxis2");
    if (axis == thirdValueAxisOf(customPlot))
        return QStringLiteral("yAxis3");
    return QString();
}

QCPAxis* Label::getAxis(QString name) const
{
    if (!customPlot)
        return nullptr;
    if (name == QLatin1String("xAxis"))
        return customPlot->xAxis;
    if (name == QLatin1String("yAxis1"))
        return customPlot->yAxis;
    if (name == QLatin1String("yAxis2"))
        return customPlot->yAxis2;
    if (name == QLatin1String("yAxis3"))
        return thirdValueAxisOf(customPlot);
    return nullptr;
}

void Label::resetShiftDeltaRecord()
{
    // Shifts are added, so their neutral value is 0; magnifications are multiplied, so theirs is
    // 1. After this the next totals count in full.
    lastXShift = lastYShift = xShift = yShift = 0;
    lastXMagnified = lastYMagnified = xMagnified = yMagnified = 1;
}

QCustomPlot* Label::getCustomPlot() const
{
    return customPlot.data();
}

QCPGraph* Label::getCurve() const
{
    return curve.data();
}

void Label::redraw()
{
    // A queued replot waits for the event loop, so several changes in a row lead to one repaint
    // instead of one each.
    if (customPlot)
        customPlot->replot(QCustomPlot::rpQueuedReplot);
}

// --- Default virtual operations ---

bool Label::isLabelEnabled()
{
    return true;
}

void Label::renewAxes() {}

void Label::setCoords(double x, double y)
{
    // Puts every position on the same point. That suits items with one position; a line would
    // shrink to a dot, so labels such as JunctionDepthLabel override this.
    for (QCPAbstractItem* item : itemList)
        for (QCPItemPosition* position : item->positions())
            position->setCoords(x, y);
    xPos = x;
    yPos = y;
    redraw();
}

// Empty defaults: a label without axes, text or colour of its own can be addressed like any other
// and simply does not react.
void Label::setAxes(QCPAxis*, QCPAxis*) {}
void Label::setFineTuningHasSet_returnToFalse() {}
void Label::setFontBigger() {}
void Label::setFontSmaller() {}
void Label::setFontSize(int) {}
void Label::setFontFamily(QString) {}
void Label::setColor(QColor) {}

void Label::setLabelType(QString type)
{
    labelType = type;
}

void Label::setLabelData(QJsonObject data)
{
    labelData = data;
}

// Only notes the coordinates; unlike setCoords() it moves no item.
void Label::recordCoords(double x, double y)
{
    xPos = x;
    yPos = y;
}

QCPAxis* Label::getValueAxis()
{
    return customPlot ? customPlot->yAxis : nullptr;
}

// Measures twice in key axis units: from the positions, and from the anchors' pixels converted
// through the x axis. A single text has one position and so a position spread of 0; its anchors
// then give the width. When both spreads count, the larger wins.
double Label::getWidth()
{
    double lowKey = noExtentLow, highKey = noExtentHigh;
    double lowPixelKey = noExtentLow, highPixelKey = noExtentHigh;
    for (QCPAbstractItem* item : itemList) {
        for (QCPItemPosition* position : item->positions()) {
            lowKey = std::min(lowKey, position->key());
            highKey = std::max(highKey, position->key());
        }
        for (QCPItemAnchor* anchor : item->anchors()) {
            const double key = customPlot->xAxis->pixelToCoord(anchor->pixelPosition().x());
            lowPixelKey = std::min(lowPixelKey, key);
            highPixelKey = std::max(highPixelKey, key);
        }
    }
    const double anchorSpread = highPixelKey - lowPixelKey;
    const double positionSpread = highKey - lowKey;
    if (anchorSpread == 0)
        return positionSpread;
    if (positionSpread == 0)
        return anchorSpread;
    return std::max(anchorSpread, positionSpread);
}

// In pixels, unlike getWidth(), which returns key axis units.
double Label::getHeight()
{
    double low = noExtentLow, high = noExtentHigh;
    for (QCPAbstractItem* item : itemList)
        for (QCPItemAnchor* anchor : item->anchors()) {
            low = std::min(low, anchor->pixelPosition().y());
            high = std::max(high, anchor->pixelPosition().y());
        }
    return high - low;
}

double Label::getXPos()
{
    return xPos;
}

double Label::getYPos()
{
    return yPos;
}

double Label::getPixelCenterY()
{
    // Without items there is nothing to average, and 0 is returned.
    if (itemList.isEmpty())
        return 0;
    double low = noExtentLow, high = noExtentHigh;
    for (QCPAbstractItem* item : itemList)
        for (QCPItemAnchor* anchor : item->anchors()) {
            low = std::min(low, anchor->pixelPosition().y());
            high = std::max(high, anchor->pixelPosition().y());
        }
    return (low + high) / 2;
}

double Label::getRight()
{
    // Takes getXPos() as the middle of the label, as getLeft() does.
    return getXPos() + getWidth() / 2;
}

double Label::getLeft()
{
    return getXPos() - getWidth() / 2;
}

double Label::getPixelBottom()
{
    // Pixel y grows downwards, so the bottom edge has the larger value.
    return getPixelCenterY() + getHeight() / 2;
}

double Label::getPixelTop()
{
    return getPixelCenterY() - getHeight() / 2;
}

double Label::getTop()
{
    return getYPos() + getHeight() / 2;
}

double Label::getBottom()
{
    return getYPos() - getHeight() / 2;
}

int Label::getPositionType()
{
    return QCPItemPosition::ptPlotCoords;
}

bool Label::isSelectable()
{
    return isItemSelectable();
}

QString Label::getLabelInfo()
{
    return QString();
}

QMap<QString, QString> Label::getLabelInfoMap()
{
    qCDebug(lcTrace).noquote() << getLabelInfo();
    return QMap<QString, QString>();
}

int Label::getFontSize()
{
    return 10;
}

QColor Label::getColor()
{
    return color;
}

QList<double> Label::getPosList()
{
    return {xPos, yPos};
}

QJsonObject Label::getLabelData()
{
    return labelData;
}

double Label::xShiftStep(double x) const
{
    // With a remembered total of 5 and a new one of 8 the step is 3; going back to 0 afterwards
    // gives -8, which undoes both moves.
    return x - lastXShift;
}

double Label::yShiftStep(double y) const
{
    return y - lastYShift;
}

// A recorded magnification of 0 has no ratio; the step then changes nothing.
double Label::xMagnificationStep(double x) const
{
    // Magnifications combine by multiplication, so the step is a ratio: from 2 to 3 it is 1.5.
    return lastXMagnified != 0 ? x / lastXMagnified : 1;
}

double Label::yMagnificationStep(double y) const
{
    return lastYMagnified != 0 ? y / lastYMagnified : 1;
}

// Call this once per shift, after the last use of the step helpers; earlier, the steps would come
// out as 0 and 1.
void Label::rememberShift(double x, double y, double xMag, double yMag)
{
    lastXShift = x;
    lastYShift = y;
    lastXMagnified = xMag;
    lastYMagnified = yMag;
}

void Label::setTextItemFontSize(QCPItemText* item, int fontSize)
{
    // QFont needs a positive size. For 0 or less the present size is kept and the font is still
    // applied to the item.
    if (fontSize > 0)
        font.setPointSize(fontSize);
    item->setFont(font);
    // The selected font is set as well, or the text would change its look when selected.
    item->setSelectedFont(font);
}

void Label::setTextItemFontFamily(QCPItemText* item, const QString& fontFamily)
{
    font.setFamily(fontFamily);
    item->setFont(font);
    item->setSelectedFont(font);
}

void Label::shiftDelta(double xShiftTotal, double yShiftTotal, double xMagnifiedTotal, double yMagnifiedTotal)
{
    if (!shiftDeltaEnabled)
        return;
    xShift = xShiftTotal;
    yShift = yShiftTotal;
    xMagnified = xMagnifiedTotal;
    yMagnified = yMagnifiedTotal;
    // Always the change of the totals, so a drag back to the press point
    // puts the label back where it was.
    const double dx = xShiftStep(xShiftTotal);
    const double dy = yShiftStep(yShiftTotal);
    const double mx = xMagnificationStep(xMagnifiedTotal);
    const double my = yMagnificationStep(yMagnifiedTotal);
    for (QCPAbstractItem* item : itemList)
        for (QCPItemPosition* position : item->positions()) {
            const double key = mx * position->key() + dx;
            const double value = my * position->value() + dy;
            position->setCoords(key, value);
            // After the loop xPos and yPos hold the last position of the last item.
            xPos = key;
            yPos = value;
        }
    rememberShift(xShiftTotal, yShiftTotal, xMagnifiedTotal, yMagnifiedTotal);
}

void Label::enterFineTuningMode(QPoint, LabelHost* host)
{
    if (host)
        host->enterCurveShiftMode();
    // Both axes are marked as selected before renewAxisLock() is called on the host. Without a
    // host the selection and the flags below are still set.
    customPlot->xAxis->setSelectedParts(QCPAxis::spAxis);
    customPlot->yAxis->setSelectedParts(QCPAxis::spAxis);
    if (host)
        host->renewAxisLock();
    fineTuningMode = true;
    // From here on shiftDelta() returns at once, so the label stays put until
    // leaveFineTuningMode().
    shiftDeltaEnabled = false;
}

// Restores only the two flags; the selection of the axes remains as it is.
void Label::leaveFineTuningMode()
{
    fineTuningMode = false;
    shiftDeltaEnabled = true;
}

void Label::fineTuning(QPoint) {}
void Label::disableLabel() {}
void Label::enableLabel() {}
void Label::setLabelVisible(bool) {}
void Label::transformXPos_byUnitFactor(double) {}
void Label::transformLabelContent_byUnit(QString) {}
void Label::recordLabelData() {}

// Writes the part common to all labels. Derived classes call this first and then add their keys or
// overwrite some, as JunctionDepthLabel does with xPos.
QJsonObject Label::toJsonObject()
{
    QJsonObject object;
    object.insert(QStringLiteral("labelType"), labelType);
    object.insert(QStringLiteral("labelData"), labelData);
    // getColor() is virtual, so a label that keeps its colour in its item saves that one. name()
    // yields "#rrggbb" without the alpha value.
    object.insert(QStringLiteral("color"), getColor().name());
    // Taken from the font member, which the two text item font setters keep in step with the item.
    object.insert(QStringLiteral("fontFamily"), font.family());
    object.insert(QStringLiteral("fontSize"), font.pointSize());
    object.insert(QStringLiteral("keyAxis"), keyAxisName);
    object.insert(QStringLiteral("valueAxis"), valueAxisName);
    object.insert(QStringLiteral("xPos"), xPos);
    object.insert(QStringLiteral("yPos"), yPos);
    object.insert(QStringLiteral("x2Pos"), x2Pos);
    object.insert(QStringLiteral("y2Pos"), y2Pos);
    return object;
}
