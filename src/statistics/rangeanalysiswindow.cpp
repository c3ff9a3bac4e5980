/*
 * Computes mean, deviation and extremes of curves over typed depth ranges and delivers them as
 * chart labels or clipboard text. Each row holds two boundaries and a curve choice, and its inputs
 * are the only store of those values, so every result reads them again. One pair of vertical lines
 * serves all rows and belongs to the row in focusedRowIndex; editing moves the lines and dragging
 * them rewrites the inputs. Results are indexed by row, which lets a later press revise the same
 * labels. compactTextMode is raised only around a copy or a second-style label and picks the text
 * form. Opened on an existing label, the window works on the first row alone.
 */
#include "statistics/rangeanalysiswindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/layouthelpers.h"
#include "platform/usercharacter.h"
#include "analysis/analysishost.h"
#include "chart/xaxisunit.h"
#include "interaction/referencelineset.h"
#include "labels/arrowlabel.h"
#include "labels/curveinfolabel.h"
#include "labels/labelmanager.h"
#include "numerics/curveinfo.h"
#include "quantification/slineedit.h"
#include "statistics/rangeresulttext.h"

namespace {
// Shown when no row has a curve that is still on the chart.
const QString checkCurveFirst = QStringLiteral("Please check at least one curve before adding label :)");

// Six significant digits: 1234.5678 becomes "1234.57" and 1234567 becomes "1.23457e+06". Rows keep
// their values only as this text, so later reads get the rounded number.
QString rangeNumberText(double value)
{
    return QString::number(value, 'g', 6);
}
} // namespace

// The base interface must exist first, because this class's createUI inserts into and hides parts
// of mainLayout by index.
RangeAnalysisWindow::RangeAnalysisWindow(AnalysisHost* host, QList<QCPGraph*> curves)
    : CurveInfoLabelWindow(host, curves, QStringLiteral("Range Analysis Window"),
                           ForgottenOnClose)
{
    CurveInfoLabelWindow::createUI();
    RangeAnalysisWindow::createUI();
}

// Items are hidden and not taken out, so the indices of the others stay valid for the insertions
// that follow. An index without an item is skipped.
void RangeAnalysisWindow::hideBaseLayoutItems(const QList<int>& indices)
{
    for (int index : indices) {
        QLayoutItem* item = mainLayout->itemAt(index);
        if (!item)
            continue;
        if (QWidget* widget = item->widget())
            widget->hide();
        else
            hideLayoutItemsFrom(item->layout(), 0);
    }
}

RangeResultText::Checked RangeAnalysisWindow::checkedLines() const
{
    RangeResultText::Checked checked;
    checked.mean = mean_checkBox->isChecked();
    checked.sd = sd_checkBox->isChecked();
    checked.rsd = rsd_checkBox->isChecked();
    checked.minMax = minMax_checkBox->isChecked();
    return checked;
}

void RangeAnalysisWindow::createUI()
{
    mean_checkBox = new QCheckBox(QStringLiteral("Mean"), this);
    sd_checkBox = new QCheckBox(QStringLiteral("SD"), this);
    rsd_checkBox = new QCheckBox(QStringLiteral("RSD"), this);
    minMax_checkBox = new QCheckBox(QStringLiteral("Min / Max"), this);
    auto* statisticsRow = new QHBoxLayout();
    for (QCheckBox* box : {mean_checkBox, sd_checkBox, rsd_checkBox, minMax_checkBox}) {
        box->setChecked(true);
        statisticsRow->addWidget(box);
    }
    // Inserting at 3 pushes what stood there to 4, which is why the base's boundary row is hidden
    // as item 4 below.
    mainLayout->insertLayout(3, statisticsRow);

    // The data header, the curve boxes (every curve stays checked) and the
    // base's boundary row.
    hideBaseLayoutItems({0, 1, 4});

    addItem_button = new QPushButton(QStringLiteral("Add Item"), this);
    removeItem_button = new QPushButton(QStringLiteral("Remove Item"), this);
    auto* itemRow = new QHBoxLayout();
    itemRow->addWidget(addItem_button);
    itemRow->addWidget(removeItem_button);
    copy_button = new QPushButton(QStringLiteral("Copy"), this);
    auto* copyRow = new QHBoxLayout();
    copyRow->addWidget(copy_button);
    mainLayout->insertLayout(5, itemRow);
    mainLayout->insertLayout(6, copyRow);
    rangeRowsLayout = new QVBoxLayout();
    // Put in at 5 after the two button rows, this moves them to 6 and 7, so the range rows stand
    // above the buttons.
    mainLayout->insertLayout(5, rangeRowsLayout);

    // The first row needs rangeRowsLayout in place. From here on there is at least one row, as
    // removeLastRangeRow keeps the last one.
    addRangeRow();

    addLabelButton->setText(QStringLiteral("Add Label1"));
    addLabel2_button = new QPushButton(QStringLiteral("Add Label2"), this);
    addLabelButtonLayout->addWidget(addLabel2_button);

    connect(addItem_button, &QPushButton::clicked, this, &RangeAnalysisWindow::addRangeRow);
    connect(removeItem_button, &QPushButton::clicked, this, &RangeAnalysisWindow::removeLastRangeRow);
    connect(copy_button, &QPushButton::clicked, this, &RangeAnalysisWindow::copyResultToClipboard);
    connect(addLabel2_button, &QPushButton::clicked, this, &RangeAnalysisWindow::addLabel2Button_clicked);
    // Tells the window when a label is deleted elsewhere, so that the next revision makes a new
    // one for that row.
    if (LabelManager* manager = host()->chartItems().labels())
        connect(manager, &LabelManager::deleteLabelSignal, this, &RangeAnalysisWindow::rangeLabel_deleted);
}

// --- Rows ---

int RangeAnalysisWindow::rangeRowCount() const
{
    return rangeRowsLayout ? rangeRowsLayout->count() : 0;
}

// Null for a row that does not exist; the accessors below pass that null on, so callers need no
// range check of their own.
QHBoxLayout* RangeAnalysisWindow::rangeRow(int row) const
{
    QLayoutItem* item = rangeRowsLayout ? rangeRowsLayout->itemAt(row) : nullptr;
    return item ? qobject_cast<QHBoxLayout*>(item->layout()) : nullptr;
}

// The columns follow the order in which addRangeRow fills the row: 1 is the left boundary, 3 the
// right one and 4 the curve box, with captions at 0 and 2.
SLineEdit* RangeAnalysisWindow::rowInput(int row, int column) const
{
    QHBoxLayout* layout = rangeRow(row);
    QLayoutItem* item = layout ? layout->itemAt(column) : nullptr;
    return item ? qobject_cast<SLineEdit*>(item->widget()) : nullptr;
}

QComboBox* RangeAnalysisWindow::rowCurveBox(int row) const
{
    QHBoxLayout* layout = rangeRow(row);
    QLayoutItem* item = layout ? layout->itemAt(4) : nullptr;
    return item ? qobject_cast<QComboBox*>(item->widget()) : nullptr;
}

// A missing row, an empty input and text that is not a number all count as 0. The decimal sign is
// a point whatever the locale, so "1,5" reads as 0 too.
double RangeAnalysisWindow::getRangeRowValue(int row, int column)
{
    SLineEdit* input = rowInput(row, column);
    return input ? input->text().toDouble() : 0.0;
}

void RangeAnalysisWindow::addRangeRow()
{
    const QFont inputFont(widgetFontFamily, widgetFontSize);
    auto* row = new QHBoxLayout();
    auto* left = new SLineEdit(this);
    auto* right = new SLineEdit(this);
    for (SLineEdit* input : {left, right}) {
        input->setMaximumWidth(inputWidth);
        input->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        input->setFont(inputFont);
    }
    auto* curveBox = new QComboBox(this);
    // Filled in the order of getCurveInfoList, because getRangeRowCurveInfoList uses the box's
    // index to look up that same list.
    for (CurveInfo* info : getCurveInfoList())
        curveBox->addItem(curveNameOf(info));
    curveBox->setCurrentIndex(0);
    row->addWidget(new QLabel(QStringLiteral("LB:"), this));
    row->addWidget(left);
    row->addWidget(new QLabel(QStringLiteral("RB:"), this));
    row->addWidget(right);
    row->addWidget(curveBox);
    rangeRowsLayout->addLayout(row);

    connect(left, &SLineEdit::gotFocus, this, &RangeAnalysisWindow::rangeRow_gotFocus);
    connect(right, &SLineEdit::gotFocus, this, &RangeAnalysisWindow::rangeRow_gotFocus);
    connect(left, &QLineEdit::editingFinished, this, &RangeAnalysisWindow::rowLeftBoundary_editingFinished);
    connect(right, &QLineEdit::editingFinished, this, &RangeAnalysisWindow::rowRightBoundary_editingFinished);

    // The new row is already in the layout, so its index is the count less one.
    const int index = rangeRowCount() - 1;
    if (index == 0) {
        // 200 nm either side of the x-axis centre, in the unit in force.
        const QString unit = host()->chartItems().depthUnit()->getUnit(QString());
        // With nm in force the factor is 1, so a view centred on 500 gives the boundaries 300 and
        // 700.
        const double d =
            200 * host()->chartItems().depthUnit()->getTransformFactor(QStringLiteral("nm"), unit);
        const double c = host()->chartItems().xCenter();
        left->setText(rangeNumberText(c - d));
        right->setText(rangeNumberText(c + d));
    } else {
        // A further row starts as a copy of the boundaries of the row above it.
        left->setText(rangeNumberText(getRangeRowValue(index - 1, 1)));
        right->setText(rangeNumberText(getRangeRowValue(index - 1, 3)));
    }
    // setText does not emit editingFinished, so it is emitted by hand to run the boundary
    // handlers. These work on the focused row, whichever row the signal came from.
    emit left->editingFinished();
    emit right->editingFinished();
}

void RangeAnalysisWindow::removeLastRangeRow()
{
    // The last remaining row cannot be removed, which replace mode relies on when it writes to row
    // 0.
    const int count = rangeRowCount();
    if (count < 2)
        return;
    QHBoxLayout* last = rangeRow(count - 1);
    // Measured before the row is destroyed, because the window shrinks by this height afterwards.
    const int rowHeight = last->geometry().height();
    // removeItem only detaches the row from the layout; its contents are destroyed separately by
    // the next call.
    rangeRowsLayout->removeItem(last);
    deleteLayoutRecursively(last);
    resize(mainLayout->geometry().width(), height() - rowHeight);
    // The lines may mark the row just removed, so both go; they return when a row gets focus or a
    // boundary is edited.
    removeRangeLine(rangeLeftBoundaryLine);
    removeRangeLine(rangeRightBoundaryLine);
    // Keeps the index on an existing row: with three rows and the last one focused, 2 becomes 1,
    // while a focus on row 0 stays.
    if (focusedRowIndex >= count - 1)
        focusedRowIndex = count - 2;
    replot();
}

// --- Boundary lines of the focused row ---

void RangeAnalysisWindow::removeRangeLine(QPointer<QCPGraph>& line)
{
    // The line is removed only while the chart still has it. The pointer is cleared either way,
    // and as it is passed by reference this resets the member itself.
    if (host()->curveSet().find(line.data()))
        host()->chartItems().removeFixedLine(line.data());
    line = nullptr;
}

void RangeAnalysisWindow::remakeRangeLine(QPointer<QCPGraph>& line, double pos)
{
    // The old line goes first, so there is at most one line for each boundary.
    removeRangeLine(line);
    // A typed depth is a depth: -1 and -2 are no position codes here.
    line = host()->chartItems().lineSet()->createUnRemovableVertical(pos, QString(), false);
}

void RangeAnalysisWindow::remakeRangeLines()
{
    remakeRangeLine(rangeLeftBoundaryLine, getRangeRowValue(focusedRowIndex, 1));
    remakeRangeLine(rangeRightBoundaryLine, getRangeRowValue(focusedRowIndex, 3));
}

// Takes the value from the focused row, writes it back in the common number form and moves the
// line there. Text that is not a number thus turns into "0". setText does not emit
// editingFinished, so the handler does not call itself.
void RangeAnalysisWindow::rowBoundaryEdited(int column, QPointer<QCPGraph>& line)
{
    const double pos = getRangeRowValue(focusedRowIndex, column);
    if (SLineEdit* input = rowInput(focusedRowIndex, column))
        input->setText(rangeNumberText(pos));
    remakeRangeLine(line, pos);
    replot();
}

void RangeAnalysisWindow::rowLeftBoundary_editingFinished()
{
    rowBoundaryEdited(1, rangeLeftBoundaryLine);
}

void RangeAnalysisWindow::rowRightBoundary_editingFinished()
{
    rowBoundaryEdited(3, rangeRightBoundaryLine);
}

void RangeAnalysisWindow::rangeRow_gotFocus(SLineEdit* input)
{
    // The sender is matched against both boundary inputs of each row to find the row it belongs
    // to. The lines are then redrawn at that row's values.
    for (int row = 0; row < rangeRowCount(); ++row)
        if (rowInput(row, 1) == input || rowInput(row, 3) == input)
            focusedRowIndex = row;
    remakeRangeLines();
    replot();
}

// Carries the dragged lines back into the focused row. Only the text changes, so the line under
// the pointer is not remade in mid-drag. A vertical line has the same key at all its points, so
// the first one will do; the empty check guards that access.
void RangeAnalysisWindow::renewBoundariesInput_byMouseDragging()
{
    if (QCPGraph* line = host()->curveSet().find(rangeLeftBoundaryLine.data()))
        if (SLineEdit* input = rowInput(focusedRowIndex, 1); input && !line->data()->isEmpty())
            input->setText(rangeNumberText(line->data()->constBegin()->key));
    if (QCPGraph* line = host()->curveSet().find(rangeRightBoundaryLine.data()))
        if (SLineEdit* input = rowInput(focusedRowIndex, 3); input && !line->data()->isEmpty())
            input->setText(rangeNumberText(line->data()->constBegin()->key));
}

// --- Results ---

QList<CurveInfo*> RangeAnalysisWindow::getRangeRowCurveInfoList()
{
    QList<CurveInfo*> rowCurves;
    const QList<CurveInfo*> infos = getCurveInfoList();
    if (infos.isEmpty())
        return rowCurves;
    for (int row = 0; row < rangeRowCount(); ++row) {
        QComboBox* box = rowCurveBox(row);
        CurveInfo* info = infos.value(box ? box->currentIndex() : 0);
        rowCurves.append(curveOf(info) ? info : nullptr);
    }
    return rowCurves;
}

QString RangeAnalysisWindow::getRangeResultString(CurveInfo* curveInfo, int row)
{
    if (!curveOf(curveInfo))
        return QString();
    const double left = getRangeRowValue(row, 1);
    const double right = getRangeRowValue(row, 3);
    // All five texts are worked out in any case; the ticked boxes decide later which of them are
    // used.
    const RangeResultText::Checked checked = checkedLines();
    const CurveInfo::Statistics stats = curveInfo->statistics();
    RangeResultText::Lines lines;
    lines.mean = stats.getMeanString(left, right);
    lines.sd = stats.getSDString(left, right);
    lines.rsd = stats.getRSDString(left, right);
    lines.min = stats.getMinString(left, right);
    lines.max = stats.getMaxString(left, right);
    const QString name = curveNameOf(curveInfo);
    if (!compactTextMode)
        return RangeResultText::blockText(name, getBoundaryRangeString(left, right), lines, checked);
    return RangeResultText::compactText(
        name, left, right, host()->chartItems().depthUnit()->getUnit(QString()),
        RangeResultText::yUnit(host()->chartItems().y1Axis()->label()), lines, checked);
}

// True means that the user has been told and the caller must stop. One row with a curve is enough
// to go on, and rows without one are skipped later.
bool RangeAnalysisWindow::warnWithoutRowCurves(const QList<CurveInfo*>& rowCurves)
{
    for (CurveInfo* info : rowCurves)
        if (info)
            return false;
    host()->messages().tell(checkCurveFirst, QStringLiteral("Warning"));
    return true;
}

QString RangeAnalysisWindow::getRangeClipboardString()
{
    const QList<CurveInfo*> rowCurves = getRangeRowCurveInfoList();
    if (warnWithoutRowCurves(rowCurves))
        return QString();
    const RangeResultText::Checked checked = checkedLines();
    const QString unit = host()->chartItems().depthUnit()->getUnit(QString());
    const QString valueUnit = RangeResultText::yUnit(host()->chartItems().y1Axis()->label());

    // Two parts: a table with a header and one line for each row, then the same results as texts.
    // The extra line break after the table leaves an empty line between them.
    QString text = RangeResultText::clipboardHeader(unit, valueUnit, checked);
    for (int row = 0; row < rowCurves.size(); ++row) {
        CurveInfo* info = rowCurves.at(row);
        if (!info)
            continue;
        const double left = getRangeRowValue(row, 1);
        const double right = getRangeRowValue(row, 3);
        const CurveInfo::Statistics stats = info->statistics();
        RangeResultText::Values values;
        values.mean = stats.getMean(left, right);
        values.sd = stats.getSD(left, right);
        values.rsd = stats.getRSD(left, right);
        values.max = stats.getMax(left, right);
        values.min = stats.getMin(left, right);
        text += QLatin1Char('\n') + RangeResultText::clipboardRow(curveNameOf(info), left, right, values, checked);
    }
    text += QLatin1Char('\n');
    for (int row = 0; row < rowCurves.size(); ++row)
        if (rowCurves.at(row))
            text += QLatin1Char('\n') + getRangeResultString(rowCurves.at(row), row);
    return text;
}

void RangeAnalysisWindow::copyResultToClipboard()
{
    // The flag is read while the text is being built, so it is raised before and lowered right
    // after; left on, it would change the text of the first label button too.
    compactTextMode = true;
    const QString text = getRangeClipboardString();
    compactTextMode = false;
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// --- Labels ---

void RangeAnalysisWindow::deleteOwnLabel(Label* label)
{
    LabelManager* manager = host()->chartItems().labels();
    // A label the user deleted meanwhile is no longer the manager's.
    if (label && manager && manager->getLabels().contains(label))
        manager->deleteLabel(label);
}

// The curve's colour needs both the ticked box and a curve; otherwise the preview colour applies.
QColor RangeAnalysisWindow::labelColorFor(QCPGraph* curve)
{
    if (useCurveColor_checkBox->isChecked() && curve)
        return curve->pen().color();
    return getPreviewColor();
}

void RangeAnalysisWindow::labelPosition(CurveInfo* curveInfo, QCPGraph* curve, double left, double right,
                                        double* x, double* y)
{
    *x = host()->chartItems().xCenter();
    // The middle of the range is used only if the range lies within these limits; otherwise the
    // label goes to the centre of the view. Boundaries 300 and 700 give 500, and a Y1 curve with
    // 2e16 there puts the label at 2e17.
    if (right <= 50000 && left >= -50000)
        *x = (left + right) / 2;
    const double value = curveInfo->getNearestPoint(*x).value;
    *y = curve->valueAxis() == host()->chartItems().y1Axis() ? value * 10 : value + 10;
}

void RangeAnalysisWindow::addArrowFor(double x, double y, QCPGraph* curve, QColor color, bool listed)
{
    LabelManager* manager = host()->chartItems().labels();
    if (!manager || !curve)
        return;
    ArrowLabel* arrow = manager->createArrowLabel(x, y, x, y / 10, QStringLiteral("arrowLabel"));
    arrow->setColor(color, host()->chartItems().selectedArrowColor(), true);
    arrow->setAxes(curve->keyAxis(), curve->valueAxis());
    // Listed arrows are deleted and drawn again at the next revision; an unlisted one stays on the
    // chart.
    if (listed)
        rangeArrowList.append(arrow);
}

void RangeAnalysisWindow::createCurveInfoLabels()
{
    const QList<CurveInfo*> rowCurves = getRangeRowCurveInfoList();
    LabelManager* manager = host()->chartItems().labels();
    if (warnWithoutRowCurves(rowCurves) || !manager)
        return;
    const int size = fontSize_input->text().toInt();

    // Rows removed since the last press lose their labels: three labels and two rows drop the
    // third. A label leaves the list before it is deleted, so rangeLabel_deleted cannot find it
    // and note its row as deleted.
    while (rangeLabelList.size() > rowCurves.size())
        deleteOwnLabel(rangeLabelList.takeLast().data());
    // Arrows are not revised in place: the old ones go and the loop draws new ones where the box
    // is ticked.
    for (const QPointer<ArrowLabel>& arrow : rangeArrowList)
        deleteOwnLabel(arrow.data());
    rangeArrowList.clear();

    // A new label stands a decade above its curve, above a view fitted to
    // the curves: the view grows to show it.
    QList<Label*> made;
    for (int row = 0; row < rowCurves.size(); ++row) {
        CurveInfo* info = rowCurves.at(row);
        QCPGraph* curve = curveOf(info);
        if (!curve)
            continue;
        const double left = getRangeRowValue(row, 1);
        const double right = getRangeRowValue(row, 3);
        const QString text = getRangeResultString(info, row);
        const QColor color = labelColorFor(curve);
        double x = 0, y = 0;
        labelPosition(info, curve, left, right, &x, &y);

        CurveInfoLabel* label = rangeLabelList.value(row).data();
        // The index list is asked as well as the pointer, because a label can be reported deleted
        // while its object still exists.
        if (label && !deletedLabelIndexList.contains(row)) {
            // Revised in place: the label keeps where the user put it.
            label->setText(text);
            // The label's own position replaces the computed one, so an arrow starts where the
            // label now stands.
            x = label->getXPos();
            y = label->getYPos();
        } else {
            label = manager->createCurveInfoLabel(text, QStringLiteral("rangeAnalysisLabel"));
            label->setAxes(curve->keyAxis(), curve->valueAxis());
            label->setCoords(x, y);
            made.append(label);
        }
        label->setColor(color);
        label->setFontSize(size);
        label->setBoundaries(left, right);
        if (row < rangeLabelList.size())
            rangeLabelList[row] = label;
        else
            rangeLabelList.append(label);
        if (addArrow_checkBox->isChecked())
            addArrowFor(x, y, curve, color, true);
    }
    addLabelButton->setText(QStringLiteral("Revise Label1"));
    addLabel2_button->setText(QStringLiteral("Revise Label2"));
    // Only new labels can widen the view; a revision leaves it as the user set it.
    host()->chartItems().bringIntoView(made);
    replot();
    // Cleared only after the loop, which needs it; the rows noted there have new labels by now.
    deletedLabelIndexList.clear();
}

void RangeAnalysisWindow::rangeLabel_deleted(Label* label)
{
    // The signal can bring any label on the chart; one that is not in the list changes nothing
    // here. The row number is noted instead of removing the entry, which would shift the labels of
    // later rows.
    for (int i = rangeLabelList.size() - 1; i >= 0; --i) {
        if (rangeLabelList.at(i).data() == label) {
            deletedLabelIndexList.append(i);
            break;
        }
    }
    if (replacedCurveInfoLabel.data() == label)
        replacedCurveInfoLabel = nullptr;
}

void RangeAnalysisWindow::addLabel2Button_clicked()
{
    compactTextMode = true;
    // The caption doubles as the mode: setFineTuningInterface_forLabel sets this text, and the
    // comparison must match it exactly.
    if (addLabel2_button->text() == QLatin1String("Replace Label2"))
        replaceLabelButton_clicked();
    else
        CurveInfoLabelWindow::addLabelButton_clicked();
    compactTextMode = false;
}

// --- Replace mode ---

void RangeAnalysisWindow::setFineTuningInterface_forLabel(Label* label)
{
    // A label of another type becomes null in the cast, and the overload below ignores it.
    setFineTuningInterface_forLabel(qobject_cast<CurveInfoLabel*>(label));
}

void RangeAnalysisWindow::setFineTuningInterface_forLabel(CurveInfoLabel* label)
{
    if (!label)
        return;
    // Replacing reads row 0 only, so the number of rows is frozen.
    addItem_button->setEnabled(false);
    removeItem_button->setEnabled(false);
    switchToReplacing(label, QStringLiteral("Replace Label1"));
    addLabel2_button->setText(QStringLiteral("Replace Label2"));
    replacedCurveInfoLabel = label;
    const double left = label->getBoundary(QStringLiteral("L"));
    const double right = label->getBoundary(QStringLiteral("R"));
    // With a left boundary of -1 the row keeps the values it was built with.
    if (left != -1) {
        rowInput(0, 1)->setText(rangeNumberText(left));
        rowInput(0, 3)->setText(rangeNumberText(right));
        // Set before the lines are remade, as they are placed from the focused row. setText alone
        // would not move them.
        focusedRowIndex = 0;
        remakeRangeLines();
        replot();
    }
}

void RangeAnalysisWindow::replaceLabelButton_clicked()
{
    CurveInfoLabel* label = replacedCurveInfoLabel.data();
    QCPGraph* curve = curveOf(getRangeRowCurveInfoList().value(0));
    // The label was deleted meanwhile, or its curve left the chart: the
    // window stays open with what was typed.
    if (!label || !curve) {
        host()->messages().tell(QStringLiteral("The label to replace is no longer on the chart."),
                        QStringLiteral("Warning"));
        return;
    }
    CurveInfo* info = getRangeRowCurveInfoList().value(0);
    const QString text = getRangeResultString(info, 0);
    label->setColor(getPreviewColor());
    label->setFontSize(fontSize_input->text().toInt());
    // Stored with the label so that opening the window on it again can fill the row from them.
    label->setBoundaries(getRangeRowValue(0, 1), getRangeRowValue(0, 3));
    // The arrow starts at the label's present place and is not listed, since it belongs to a
    // finished label.
    if (addArrow_checkBox->isChecked())
        addArrowFor(label->getXPos(), label->getYPos(), curve, getPreviewColor(), false);
    label->setText(text);
    replot();
    frame()->close();
}

void RangeAnalysisWindow::windowClosing()
{
    // Only the helper lines go with the window; labels and arrows stay on the chart.
    removeRangeLine(rangeLeftBoundaryLine);
    removeRangeLine(rangeRightBoundaryLine);
    replot();
    CurveInfoLabelWindow::windowClosing();
}
