/*
 * Shows the collected dose results as rows of check boxes and labels and computes statistics over
 * the checked ones. doseResultsList is the source: displayAllDoseLabelsCheckBox builds the rows
 * and column widths from it, and displaySDandRSD pairs each box with the list entry at the same
 * index. The text table is then read back from the labels and boxes, not from the list, so it
 * holds what the tab shows. A change to the list therefore needs displayAllDoseLabelsCheckBox
 * before statistics or table follow it.
 */
#include "statistics/dosestatisticswindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "chart/xaxisunit.h"
#include "labels/curveinfolabel.h"
#include "labels/labelmanager.h"
#include "statistics/doseresults.h"
#include "statistics/tabdoseanalysiswindow.h"
#include "platform/debugchannel.h"

namespace {
const QString statisticsLabelId = QStringLiteral("realTimeStatisticsLabel");
} // namespace

// The base part of the interface is built first, because the second call places and hides layouts
// and boxes that this class does not create itself. Both calls are qualified, so each runs exactly
// the named version.
DoseStatisticsWindow::DoseStatisticsWindow(AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("Dose Statistics Window"), NotForgotten, OwnFrame,
                    DeleteOnClose)
{
    AnalyzeWindow::createUI();
    DoseStatisticsWindow::createUI();
    if (LabelManager* manager = host->chartItems().labels())
        connect(manager, &LabelManager::deleteLabelSignal, this, &DoseStatisticsWindow::labelRemoved);
}

void DoseStatisticsWindow::createUI()
{
    doseResultsLayout = new QVBoxLayout();
    statisticsLayout = new QVBoxLayout();
    auto* separator = new QWidget(this);
    separator->setFixedHeight(2);
    separator->setStyleSheet(QStringLiteral("background-color: #999999;"));
    separator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    copy_button = new QPushButton(QStringLiteral("Copy"), this);

    auto* mainLayout = new QVBoxLayout();
    mainLayout->addLayout(doseResultsLayout);
    mainLayout->addWidget(separator);
    mainLayout->addLayout(statisticsLayout);
    mainLayout->addStretch();
    auto* propertyRow = new QHBoxLayout();
    propertyRow->addLayout(fontSizeAddArrowLayout);
    propertyRow->addLayout(chooseColorLayout);
    mainLayout->addLayout(propertyRow);
    auto* copyRow = new QHBoxLayout();
    copyRow->addStretch();
    copyRow->addWidget(copy_button);
    mainLayout->addLayout(copyRow);
    mainLayout->addLayout(addLabelButtonLayout);
    setLayout(mainLayout);

    setChooseColorLayoutVisible(true);
    setFontSizeAddArrowLayoutVisible(true);
    setAddLabelButtonLayoutVisible(true);
    setColorPreview_widgetColor(Qt::black);
    addArrow_checkBox->hide();
    useCurveColor_checkBox->setChecked(false);
    useCurveColor_checkBox->hide();
    addLabelButton->setText(QStringLiteral("Add Statistics Label"));
    connect(copy_button, &QPushButton::clicked, this, &DoseStatisticsWindow::copyButtonClicked);
}

void DoseStatisticsWindow::setParentTabWindow(TabDoseAnalysisWindow* tabWindow)
{
    AnalyzeWindow::setParentTabWindow(tabWindow);
    m_tabWindow = tabWindow;
}

// Only stores the text. Until displayAllDoseLabelsCheckBox has run again there is one box too few,
// and displaySDandRSD returns without renewing its rows.
void DoseStatisticsWindow::appendDoseResult(QString result)
{
    doseResultsList.append(result);
}

QJsonArray DoseStatisticsWindow::getDoseResultsJsonArray() const
{
    QJsonArray array;
    for (const QString& result : doseResultsList)
        array.append(result);
    return array;
}

// Returns the stored list without changing the window's own. Label data without the key gives an
// empty list.
QStringList DoseStatisticsWindow::getDoseResultsList_byJsonObject(QJsonObject labelData) const
{
    QStringList results;
    for (const QJsonValue& value : labelData.value(QStringLiteral("doseResultsList")).toArray())
        results.append(value.toVariant().toString());
    return results;
}

QString DoseStatisticsWindow::getMaxLengthDoseResult()
{
    QString longest;
    // The comparison is strict, so the first of several equally long results wins. The display
    // takes the units of all columns from this one line.
    for (const QString& result : doseResultsList)
        if (result.size() > longest.size())
            longest = result;
    return longest;
}

// --- Rows ---

void DoseStatisticsWindow::clearRowLayouts(QVBoxLayout* layout)
{
    // takeAt hands over ownership, so both the items and the row itself are deleted here. The
    // widgets belong to the window, not to the layout: close() hides them at once and
    // deleteLater() destroys them when control is back in the event loop. A stretch has no widget,
    // and only its item is deleted.
    for (int i = layout->count() - 1; i >= 0; --i) {
        QLayoutItem* rowItem = layout->takeAt(i);
        if (QLayout* row = rowItem->layout()) {
            while (QLayoutItem* item = row->takeAt(0)) {
                if (QWidget* widget = item->widget()) {
                    widget->close();
                    widget->deleteLater();
                }
                delete item;
            }
        }
        delete rowItem;
    }
}

// Builds the row shape the readers depend on: the box at index 0, then one label per column, then
// a stretch. rowCheckBox looks only at index 0, and rowTexts skips whatever is not a label.
// columnWidths must be filled before, since the minimum widths are taken from it.
QHBoxLayout* DoseStatisticsWindow::textRow(QCheckBox* box, const QStringList& cells)
{
    auto* row = new QHBoxLayout();
    row->addWidget(box);
    const bool selectable = host()->home().edition() != cCustomer;
    for (int c = 0; c < cells.size(); ++c) {
        auto* label = new QLabel(cells.at(c), this);
        // Names and results come from files.
        label->setTextFormat(Qt::PlainText);
        label->setMinimumWidth(columnWidths.value(c));
        if (selectable)
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(label);
    }
    row->addStretch();
    return row;
}

// Rebuilds the tab from doseResultsList. The widths have to be complete before the first textRow
// call, and the result rows must exist before the statistics, which look for one box per result.
// New result boxes start unchecked, so the first statistics are taken over empty lists and read
// "nan".
void DoseStatisticsWindow::displayAllDoseLabelsCheckBox()
{
    clearRowLayouts(doseResultsLayout);
    if (doseResultsList.isEmpty())
        return;
    const QStringList& titles = DoseStatisticsTable::titles();
    QList<QMap<QString, QString>> fields;
    for (const QString& result : doseResultsList)
        fields.append(parseInfoStringToMap(result));
    const QMap<QString, QString> units = parseInfoStringToMap(getMaxLengthDoseResult());
    // In title order; a name has no unit. The depth unit comes from the chart, because the parsed
    // depth field no longer carries one.
    const QStringList unitCells{QString(), host()->chartItems().depthUnit()->getUnit(QString()),
                                units.value(QStringLiteral("Rp Unit")),
                                units.value(QStringLiteral("Cp Unit")),
                                units.value(QStringLiteral("Dose Unit"))};
    // The units count for the widths too: "[atoms/cm3]" is longer than the
    // values under it and would run into the next column.
    for (int c = 0; c < titles.size(); ++c) {
        QStringList entries{unitCells.at(c)};
        for (const QMap<QString, QString>& map : fields)
            entries.append(map.value(titles.at(c)));
        // If "[atoms/cm3]" with its 11 characters is the longest entry of the column, the width is
        // 99 pixels. The same numbers later give the character positions of the text table.
        columnWidths[c] = DoseStatisticsTable::columnWidth(titles.at(c), entries);
    }

    auto* all = new QCheckBox(this);
    connect(all, &QCheckBox::stateChanged, this, &DoseStatisticsWindow::allCheckBox_stateChanged);
    doseResultsLayout->addLayout(textRow(all, titles));

    auto* unitBox = new QCheckBox(this);
    // Being disabled marks this row for tableRows, which keeps it in the table although its box is
    // never checked.
    unitBox->setEnabled(false);
    doseResultsLayout->addLayout(textRow(unitBox, unitCells));
    for (const QMap<QString, QString>& map : fields) {
        auto* box = new QCheckBox(this);
        connect(box, &QCheckBox::stateChanged, this, &DoseStatisticsWindow::displaySDandRSD);
        QStringList cells;
        for (const QString& title : titles)
            cells.append(map.value(title));
        doseResultsLayout->addLayout(textRow(box, cells));
    }
    displaySDandRSD();
}

// Gives null for a row past the end, a row that is no layout or one that does not begin with a
// check box, so callers may ask for a row without testing the count first.
QCheckBox* DoseStatisticsWindow::rowCheckBox(QLayout* layout, int row) const
{
    QLayoutItem* rowItem = layout ? layout->itemAt(row) : nullptr;
    QLayout* rowLayout = rowItem ? rowItem->layout() : nullptr;
    QLayoutItem* first = rowLayout ? rowLayout->itemAt(0) : nullptr;
    return first ? qobject_cast<QCheckBox*>(first->widget()) : nullptr;
}

QStringList DoseStatisticsWindow::rowTexts(QLayout* layout, int row) const
{
    QStringList texts;
    QLayoutItem* rowItem = layout ? layout->itemAt(row) : nullptr;
    QLayout* rowLayout = rowItem ? rowItem->layout() : nullptr;
    for (int i = 0; rowLayout && i < rowLayout->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(rowLayout->itemAt(i)->widget()))
            texts.append(label->text());
    return texts;
}

QList<QCheckBox*> DoseStatisticsWindow::getDoseCheckBoxList()
{
    QList<QCheckBox*> boxes;
    // Rows 0 and 1 are the titles and the units. Starting at 2 makes box i belong to
    // doseResultsList entry i, which displaySDandRSD relies on.
    for (int row = 2; row < doseResultsLayout->count(); ++row)
        if (QCheckBox* box = rowCheckBox(doseResultsLayout, row))
            boxes.append(box);
    return boxes;
}

// The empty second cell stands in the Depth column, which has no statistics. The box is new and
// checked at each recomputation, so a row the user unchecked is back in the table after the next
// one.
QHBoxLayout* DoseStatisticsWindow::createStatisticsRow(const QString& title, double dose, double cp, double rp)
{
    auto* box = new QCheckBox(this);
    box->setChecked(true);
    return textRow(box, QStringList{title, QString()} + DoseStatisticsTable::statisticsValueCells(title, dose, cp, rp));
}

void DoseStatisticsWindow::displaySDandRSD()
{
    const QList<QCheckBox*> boxes = getDoseCheckBoxList();
    // Boxes and results are matched by index alone, so with different counts a value could be
    // taken from the wrong line. The rows shown so far then stay as they are.
    if (boxes.size() != doseResultsList.size()) {
        qCDebug(lcTrace) << "count mismatch";
        qCDebug(lcTrace) << "checkBoxList.count(): " << boxes.size();
        qCDebug(lcTrace) << "doseResultsList.count(): " << doseResultsList.size();
        return;
    }
    QList<double> doses, cps, rps;
    for (int i = 0; i < boxes.size(); ++i) {
        if (!boxes.at(i)->isChecked())
            continue;
        const QMap<QString, QString> fields = parseInfoStringToMap(doseResultsList.at(i));
        const auto collect = [&fields](const char* key, QList<double>& list) {
            const QString text = fields.value(QLatin1String(key));
            // An absent field is skipped and not counted as zero: of three checked results with
            // one lacking Rp, the Rp average divides by two while the dose average divides by
            // three.
            if (!text.isEmpty())
                list.append(text.toDouble());
        };
        collect("Dose", doses);
        collect("Cp", cps);
        collect("Rp", rps);
    }
    // Doses of 1e15 and 3e15 give Avg 2.00e+15, SD 1.41e+15 and RSD 70.71%. A single checked row
    // has an average, but its SD reads "nan".
    clearRowLayouts(statisticsLayout);
    statisticsLayout->addLayout(
        createStatisticsRow(QStringLiteral("Avg"), getListAverage(doses), getListAverage(cps), getListAverage(rps)));
    statisticsLayout->addLayout(createStatisticsRow(QStringLiteral("SD"), getListStandardDeviation(doses),
                                                    getListStandardDeviation(cps), getListStandardDeviation(rps)));
    statisticsLayout->addLayout(
        createStatisticsRow(QStringLiteral("RSD"), getListRSD(doses), getListRSD(cps), getListRSD(rps)));
}

void DoseStatisticsWindow::allCheckBox_stateChanged(int state)
{
    // One recomputation for the whole column, not one per row.
    for (QCheckBox* box : getDoseCheckBoxList()) {
        // setChecked would otherwise emit stateChanged into displaySDandRSD for each box that
        // changes. The connection is restored in the same pass, so later clicks on a row still
        // recompute. State 2 is Qt::Checked.
        disconnect(box, &QCheckBox::stateChanged, this, &DoseStatisticsWindow::displaySDandRSD);
        box->setChecked(state == 2);
        connect(box, &QCheckBox::stateChanged, this, &DoseStatisticsWindow::displaySDandRSD);
    }
    displaySDandRSD();
}

// --- The text table ---

QList<int> DoseStatisticsWindow::getTitleIndices()
{
    // The widths are all 0 until displayAllDoseLabelsCheckBox has filled them; the titles would
    // then follow each other without blanks.
    return DoseStatisticsTable::titleIndices(columnWidths);
}

// Reads the rows back from the widgets. The results are read with firstRowAlways set, since their
// row 0 holds the titles; the statistics are read without it, since their row 0 is Avg and may be
// unchecked like SD and RSD.
QList<DoseStatisticsTable::Row> DoseStatisticsWindow::tableRows(QVBoxLayout* layout, bool firstRowAlways)
{
    QList<DoseStatisticsTable::Row> rows;
    for (int r = 0; r < layout->count(); ++r) {
        DoseStatisticsTable::Row row;
        row.cells = rowTexts(layout, r);
        QCheckBox* box = rowCheckBox(layout, r);
        // The header's box selects all rows; it never leaves the header out.
        row.included = (r == 0 && firstRowAlways) || !box || !box->isEnabled() || box->isChecked();
        rows.append(row);
    }
    return rows;
}

// Empty only while the tab has no rows. With no result checked, the titles, the units and the
// checked statistics rows still make a table.
QString DoseStatisticsWindow::getStatisticsTableString(QString format)
{
    const QString table = DoseStatisticsTable::statisticsTableString(
        tableRows(doseResultsLayout, true), tableRows(statisticsLayout, false), getTitleIndices(), format);
    qCDebug(lcTrace).noquote() << "totalString: " + table;
    return table;
}

void DoseStatisticsWindow::copyButtonClicked()
{
    QGuiApplication::clipboard()->setText(getStatisticsTableString(QStringLiteral("csv")), QClipboard::Clipboard);
}

// --- The chart label ---

void DoseStatisticsWindow::addLabelButton_clicked()
{
    const QString text = getStatisticsTableString(QStringLiteral("txt"));
    LabelManager* manager = host()->chartItems().labels();
    // Tested before the base handler runs, so without a table or a label manager the click has no
    // effect at all.
    if (text.isEmpty() || !manager)
        return;
    AnalyzeWindow::addLabelButton_clicked();
    CurveInfoLabel* label = manager->createCurveInfoLabel(text, QStringLiteral("doseStatisticsLabel"));
    label->setColor(getPreviewColor());
    label->setFontSize(fontSize_input->text().toInt());
    label->setCoords(host()->chartItems().xCenter(), host()->chartItems().y1Center());
    // The label's data is read, extended and written back as a whole, which keeps its other
    // entries. The stored results let setFineTuningInterface_forLabel fill the list again from the
    // label.
    QJsonObject data = label->getLabelData();
    data.insert(QStringLiteral("doseResultsList"), getDoseResultsJsonArray());
    label->setLabelData(data);
    label->setId(statisticsLabelId);
    replot();
}

void DoseStatisticsWindow::replaceLabelButton_clicked()
{
    const QString text = getStatisticsTableString(QStringLiteral("txt"));
    CurveInfoLabel* label = fineTuningLabel.data();
    if (text.isEmpty() || !label)
        return;
    // Only text, color and font size are set; the coordinates and the id are not touched here.
    label->setText(text);
    label->setColor(getPreviewColor());
    label->setFontSize(fontSize_input->text().toInt());
    replot();
}

// A label of another type becomes null in the cast, and the overload below ignores null.
void DoseStatisticsWindow::setFineTuningInterface_forLabel(Label* label)
{
    setFineTuningInterface_forLabel(qobject_cast<CurveInfoLabel*>(label));
}

void DoseStatisticsWindow::setFineTuningInterface_forLabel(CurveInfoLabel* label)
{
    if (!label)
        return;
    switchToReplacing(label, QStringLiteral("Replace Label"));
    fineTuningLabel = label;
    // Replaces the results collected so far but builds no rows; displayAllDoseLabelsCheckBox has
    // to follow to show them.
    doseResultsList = getDoseResultsList_byJsonObject(label->getLabelData());
}

CurveInfoLabel* DoseStatisticsWindow::getFineTuningLabel() const
{
    return fineTuningLabel.data();
}

// A QPointer becomes null only when its object is destroyed. Dropping it at the signal makes
// replaceLabelButton_clicked stop at its null test even if the label object lives on for a while.
void DoseStatisticsWindow::labelRemoved(Label* label)
{
    if (fineTuningLabel.data() == label)
        fineTuningLabel = nullptr;
}
