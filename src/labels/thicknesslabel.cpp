/*
 * Marks a layer's thickness with two vertical lines, a text and two arrows that run from the text
 * towards the lines. The line positions are the only record of the boundaries: the thickness text,
 * the arrow layout and the saved values are all derived from them. setCoords places the text and
 * fits the arrows around it, while a drag moves text and arrows but leaves the lines alone. A
 * change of unit scales the positions and rewrites the text in separate calls.
 */
#include "labels/thicknesslabel.h"

#include "labels/curveinfotext.h"
#include "labels/labelhost.h"
#include "plot/chartwidget.h"

ThicknessLabel::ThicknessLabel(QCustomPlot* plot, double leftPos, double rightPos, QString labelUnit)
    : Label(plot, nullptr)
{
    // Sorting the ends keeps left at or below right, so the difference shown as thickness is not
    // negative.
    if (leftPos > rightPos)
        std::swap(leftPos, rightPos);
    unit = labelUnit;
    leftBoundaryLine = new QCPItemStraightLine(plot);
    rightBoundaryLine = new QCPItemStraightLine(plot);
    leftArrow = new QCPItemLine(plot);
    rightArrow = new QCPItemLine(plot);
    thicknessText = new QCPItemText(plot);
    for (QCPAbstractItem* item : std::initializer_list<QCPAbstractItem*>{leftBoundaryLine, rightBoundaryLine,
                                                                         leftArrow, rightArrow, thicknessText}) {
        addItem(item);
        // Each of the five items reports its selection, so clicking a line or an arrow selects the
        // label just as the text does.
        connect(item, &QCPAbstractItem::selectionChanged, this, &ThicknessLabel::thicknessLabel_selectionChanged);
    }
    for (QCPItemLine* arrow : {leftArrow, rightArrow})
        arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
    setLeftBoundary(leftPos);
    setRightBoundary(rightPos);
    // The text is computed from the lines, so both boundaries have to be set before it.
    setThicknessText();
}

void ThicknessLabel::thicknessLabel_selectionChanged(bool selected)
{
    setSelected(selected);
}

double ThicknessLabel::getLeftBoundary() const
{
    return leftBoundaryLine->point1->key();
}

double ThicknessLabel::getRightBoundary() const
{
    return rightBoundaryLine->point1->key();
}

void ThicknessLabel::setLeftBoundary(double pos)
{
    // Two points with the same key and different values define an endless vertical line; 0 and 1
    // serve only to give it a direction.
    leftBoundaryLine->point1->setCoords(pos, 0);
    leftBoundaryLine->point2->setCoords(pos, 1);
    redraw();
}

void ThicknessLabel::setRightBoundary(double pos)
{
    rightBoundaryLine->point1->setCoords(pos, 0);
    rightBoundaryLine->point2->setCoords(pos, 1);
    redraw();
}

void ThicknessLabel::setText(QString text)
{
    thicknessText->setText(text);
    thicknessText->setTextAlignment(Qt::AlignCenter);
}

void ThicknessLabel::setThicknessText()
{
    // The boundary setters do not refresh this text, so code that changes the thickness has to
    // call this afterwards.
    setText(CurveInfoText::thicknessText(getRightBoundary() - getLeftBoundary(), unit));
}

void ThicknessLabel::setCoords(double x, double y)
{
    xPos = x;
    yPos = y;
    // The text moves first because the arrow ends below are computed from its edges at the new
    // place. Those edges are pixels and are converted to keys to compare with the boundaries.
    thicknessText->position->setCoords(x, y);
    QCPAxis* keyAxis = customPlot->xAxis;
    const double textLeft = keyAxis->pixelToCoord(thicknessText->left->pixelPosition().x());
    const double textRight = keyAxis->pixelToCoord(thicknessText->right->pixelPosition().x());
    const double left = getLeftBoundary();
    const double right = getRightBoundary();
    // Both distances come from the left side and serve both arrows. With boundaries 0 and 100 and
    // a text from 40 to 60, gap is 4 and inset is 1, so the arrows run from 36 to 1 and from 64 to
    // 99.
    const double gap = 0.1 * (textLeft - left);
    const double inset = 0.025 * (textLeft - left);
    leftArrow->start->setCoords(textLeft - gap, y);
    leftArrow->end->setCoords(left + inset, y);
    rightArrow->start->setCoords(textRight + gap, y);
    rightArrow->end->setCoords(right - inset, y);
    // When either arrow has no room the text is turned and both arrows are hidden. Boundaries 45
    // and 55 around a text from 40 to 60 give a gap of -0.5, and 45 >= 40.5 turns it.
    const bool upright = left >= textLeft - gap || textRight + gap >= right;
    thicknessText->setRotation(upright ? 270 : 0);
    leftArrow->setVisible(!upright);
    rightArrow->setVisible(!upright);
    redraw();
}

void ThicknessLabel::setColor(QColor newColor)
{
    for (QCPItemStraightLine* line : {leftBoundaryLine, rightBoundaryLine})
        line->setPen(QPen(newColor));
    for (QCPItemLine* arrow : {leftArrow, rightArrow})
        arrow->setPen(QPen(newColor));
    thicknessText->setColor(newColor);
}

void ThicknessLabel::setFontSize(int fontSize)
{
    setTextItemFontSize(thicknessText, fontSize);
}

void ThicknessLabel::setFontBigger()
{
    setFontSize(thicknessText->font().pointSize() + 1);
}

void ThicknessLabel::setFontSmaller()
{
    setFontSize(thicknessText->font().pointSize() - 1);
}

int ThicknessLabel::getFontSize()
{
    return thicknessText->font().pointSize();
}

QString ThicknessLabel::getLabelInfo()
{
    return QStringLiteral("ThicknessLabel: ") + thicknessText->text();
}

QColor ThicknessLabel::getColor()
{
    return thicknessText->color();
}

void ThicknessLabel::shiftDelta(double, double yShiftTotal, double xMagnifiedTotal,
                                double yMagnifiedTotal)
{
    if (!shiftDeltaEnabled)
        return;
    // The lines mark depths: only the text and the arrows follow a drag, and
    // only vertically.
    const double dy = yShiftStep(yShiftTotal);
    // The horizontal shift is dropped, but horizontal magnification still scales the keys of text
    // and arrows.
    const double mx = xMagnificationStep(xMagnifiedTotal);
    const double my = yMagnificationStep(yMagnifiedTotal);
    for (QCPAbstractItem* item : std::initializer_list<QCPAbstractItem*>{leftArrow, rightArrow, thicknessText})
        for (QCPItemPosition* position : item->positions())
            position->setCoords(mx * position->key(), my * position->value() + dy);
    xPos = thicknessText->position->key();
    yPos = thicknessText->position->value();
    // Recorded as zero because no horizontal shift was applied.
    xShift = 0;
    yShift = yShiftTotal;
    xMagnified = xMagnifiedTotal;
    yMagnified = yMagnifiedTotal;
    rememberShift(0, yShiftTotal, xMagnifiedTotal, yMagnifiedTotal);
}

void ThicknessLabel::enterFineTuningMode(QPoint, LabelHost* host)
{
    if (host)
        host->openThicknessLabelWindow(this);
}

void ThicknessLabel::setLabelVisible(bool visible)
{
    for (QCPAbstractItem* item : itemList)
        item->setVisible(visible);
}

void ThicknessLabel::transformXPos_byUnitFactor(double factor)
{
    // The lines are scaled first because setCoords reads them to fit the arrows. With factor
    // 0.001, boundaries 100 and 350 become 0.1 and 0.35.
    setLeftBoundary(getLeftBoundary() * factor);
    setRightBoundary(getRightBoundary() * factor);
    const QList<double> position = Label::getPosList();
    setCoords(factor * position.at(0), position.at(1));
}

void ThicknessLabel::transformLabelContent_byUnit(QString toUnit)
{
    // The thickness is read from the lines as they stand, so they must already be scaled: 0.1 to
    // 0.35 gives 0.25, while unscaled lines would show 250 under the new unit.
    unit = toUnit;
    setThicknessText();
}

QJsonObject ThicknessLabel::toJsonObject()
{
    QJsonObject object = Label::toJsonObject();
    // Boundaries and unit are stored as values, which is enough to compute the thickness text
    // again.
    object.insert(QStringLiteral("leftBoundaryPos"), getLeftBoundary());
    object.insert(QStringLiteral("rightBoundaryPos"), getRightBoundary());
    object.insert(QStringLiteral("unit"), unit);
    return object;
}
