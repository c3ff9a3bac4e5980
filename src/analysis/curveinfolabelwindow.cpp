/*
 * Builds a window that lists several curves as check boxes and hands its subclasses the ticked
 * ones to measure and label. Curves, CurveInfo objects, remembered names and check boxes sit in
 * parallel lists, and a shared index ties them together. The constructor fills the curve lists and
 * creates the base rows; createUI must run afterwards, since it makes the check boxes and places
 * those rows. A click on the add button then ends in the virtual createCurveInfoLabels.
 */
#include "analysis/curveinfolabelwindow.h"

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "chart/xaxisunit.h"
#include "numerics/curveinfo.h"
#include "statistics/doseresults.h"
#include "platform/debugchannel.h"

namespace {
// The fixed height of 2 and the expanding width make a thin rule that fills the rest of its title
// row.
QWidget* curveInfoWindowSeparator(QWidget* parent)
{
    auto* separator = new QWidget(parent);
    separator->setFixedHeight(2);
    separator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    separator->setStyleSheet(QStringLiteral("background-color: #999999;"));
    return separator;
}
} // namespace

CurveInfoLabelWindow::CurveInfoLabelWindow(AnalysisHost* host, QList<QCPGraph*> curveList,
                                           const QString& title, Registration registration)
    : AnalyzeWindow(host, title, registration, OwnFrame, DeleteOnClose)
{
    setCurveInfoList(curveList);
    // Qualified because only the base rows are wanted here: CurveInfoLabelWindow::createUI places
    // them later and needs rangeLayout and the colour controls to exist.
    AnalyzeWindow::createUI();
}

CurveInfoLabelWindow::~CurveInfoLabelWindow()
{
    if (curveInfoList)
        qDeleteAll(*curveInfoList);
    delete curveInfoList;
    // Only the list is freed here; the check boxes are children of the window, and Qt deletes them
    // with it.
    delete curveNames_checkBoxList;
}

// An empty list leaves the previous curves in place. Otherwise the old CurveInfo objects are
// deleted, so pointers obtained earlier from the getters dangle. Check boxes that already exist
// are not rebuilt.
void CurveInfoLabelWindow::setCurveInfoList(QList<QCPGraph*> curveList)
{
    if (curveList.isEmpty())
        return;
    if (curveInfoList)
        qDeleteAll(*curveInfoList);
    delete curveInfoList;
    curveInfoList = new QList<CurveInfo*>();
    m_curveNames.clear();
    m_curves.clear();
    for (QCPGraph* curve : curveList) {
        // The limits -1e20 and 1e20 are the values the boundary getters give without a line, so
        // the range starts out unbounded.
        curveInfoList->append(new CurveInfo(curve, -1e20, 1e20));
        m_curveNames.append(curve ? curve->name() : QString());
        m_curves.append(curve);
    }
}

QList<CurveInfo*> CurveInfoLabelWindow::getCurveInfoList()
{
    return curveInfoList ? *curveInfoList : QList<CurveInfo*>();
}

int CurveInfoLabelWindow::getNumber_of_curveInfo()
{
    return curveInfoList ? curveInfoList->size() : 0;
}

QList<CurveInfo*> CurveInfoLabelWindow::getCheckedCurves_curveInfoList()
{
    QList<CurveInfo*> checked;
    if (!curveInfoList || !curveNames_checkBoxList)
        return checked;
    // Box i belongs to CurveInfo i. Both sizes are tested because setCurveInfoList can change one
    // list without the other.
    for (int i = 0; i < curveInfoList->size() && i < curveNames_checkBoxList->size(); ++i)
        if (curveNames_checkBoxList->at(i)->isChecked())
            checked.append(curveInfoList->at(i));
    return checked;
}

QList<CurveInfo*> CurveInfoLabelWindow::getUnCheckedCurves_curveInfoList()
{
    QList<CurveInfo*> unchecked;
    if (!curveInfoList || !curveNames_checkBoxList)
        return unchecked;
    for (int i = 0; i < curveInfoList->size() && i < curveNames_checkBoxList->size(); ++i)
        if (!curveNames_checkBoxList->at(i)->isChecked())
            unchecked.append(curveInfoList->at(i));
    return unchecked;
}

QList<QCheckBox*> CurveInfoLabelWindow::getCheckBoxList_curveInfoList()
{
    return curveNames_checkBoxList ? *curveNames_checkBoxList : QList<QCheckBox*>();
}

QCPGraph* CurveInfoLabelWindow::curveOf(const CurveInfo* curveInfo) const
{
    if (!curveInfo || !host() || !curveInfoList)
        return nullptr;
    // A curve removed from the chart is never read again: its CurveInfo
    // keeps only the address it had.
    const QPointer<QCPGraph> curve = m_curves.value(curveInfoList->indexOf(const_cast<CurveInfo*>(curveInfo)));
    return host()->curveSet().find(curve.data());
}

// A curve still on the chart gives its current name, so a rename shows up here. Otherwise the
// stored name is used, or an empty string when the CurveInfo is not in the list.
QString CurveInfoLabelWindow::curveNameOf(const CurveInfo* curveInfo) const
{
    const int index = curveInfoList ? curveInfoList->indexOf(const_cast<CurveInfo*>(curveInfo)) : -1;
    if (QCPGraph* curve = curveOf(curveInfo))
        return curve->name();
    return m_curveNames.value(index);
}

// Creates a new set of boxes on each call, so createUI calls it once and keeps the result. The
// caller owns the returned list, while the window owns the boxes.
QList<QCheckBox*>* CurveInfoLabelWindow::getCurveNames_checkBoxList()
{
    auto* boxes = new QList<QCheckBox*>();
    for (int i = 0; i < getNumber_of_curveInfo(); ++i) {
        // A name from a file may hold "&", which a caption reads as a mnemonic.
        QString caption = curveNameOf(curveInfoList->at(i));
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto* box = new QCheckBox(caption, this);
        boxes->append(box);
        connect(box, &QCheckBox::stateChanged, this,
                &CurveInfoLabelWindow::curveNames_checkBoxStateChanged);
    }
    return boxes;
}

// Names at most three curves: five curves a to e give "Curves: a, b, c...".
QString CurveInfoLabelWindow::curveNames_labelString()
{
    if (getNumber_of_curveInfo() == 0)
        return QStringLiteral("Note: curve need to be selected frist");
    QString text = QStringLiteral("Curves: ") + curveNameOf(curveInfoList->at(0));
    for (int i = 1; i < 3 && i < curveInfoList->size(); ++i)
        text += QLatin1String(", ") + curveNameOf(curveInfoList->at(i));
    if (curveInfoList->size() > 3)
        text += QLatin1String("...");
    return text;
}

void CurveInfoLabelWindow::curveNames_checkBoxStateChanged()
{
    emit curveNames_checkBoxStateChangedSignal();
}

void CurveInfoLabelWindow::checkAll_checkBox_stateChanged()
{
    const bool checked = checkAll_checkBox->isChecked();
    // setChecked emits stateChanged only for a box whose state really changes, so boxes already in
    // the wanted state send no signal.
    for (QCheckBox* box : getCheckBoxList_curveInfoList())
        box->setChecked(checked);
}

void CurveInfoLabelWindow::useCurveColor_checkBox_stateChanged()
{
    const bool useCurve = useCurveColor_checkBox->isChecked();
    useCustomColor_button->setEnabled(!useCurve);
    if (!useCurve)
        return;
    // The first ticked curve in list order sets the preview. With none ticked, or with that curve
    // gone from the chart, the preview keeps its colour.
    const QList<CurveInfo*> checked = getCheckedCurves_curveInfoList();
    if (!checked.isEmpty())
        if (QCPGraph* curve = curveOf(checked.first()))
            setColorPreview_widgetColor(curve->pen().color());
}

void CurveInfoLabelWindow::addLabelButton_clicked()
{
    AnalyzeWindow::addLabelButton_clicked();
    createCurveInfoLabels();
}

// Only writes a trace line here; being virtual, it is where a subclass puts its own label
// creation.
void CurveInfoLabelWindow::createCurveInfoLabels()
{
    qCDebug(lcTrace) << "void CurveInfoLabelWindow::createCurveInfoLabels()";
}

QString CurveInfoLabelWindow::getBoundaryRangeString(double leftBoundary, double rightBoundary)
{
    const QString unit = host() ? host()->chartItems().depthUnit()->getUnit(QString()) : QString();
    return DoseResults::boundaryRangeString(leftBoundary, rightBoundary, unit);
}

void CurveInfoLabelWindow::createUI()
{
    mainLayout = new QVBoxLayout();
    auto* checkBoxLayout = new QVBoxLayout();

    curveNames_checkBoxList = getCurveNames_checkBoxList();
    checkAll_checkBox = new QCheckBox(QStringLiteral("[All]"), this);

    // Rows of three boxes; "[All]" closes the last row, or opens a row of
    // its own when the last one is full.
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < curveNames_checkBoxList->size(); ++i) {
        if (i % 3 == 0) {
            row = new QHBoxLayout();
            checkBoxLayout->addLayout(row);
        }
        row->addWidget(curveNames_checkBoxList->at(i));
    }
    // Four curves give a row of three and a row with the fourth box and "[All]"; three curves put
    // "[All]" on a second row. Zero curves also enter this branch, so row is never null below.
    if (curveNames_checkBoxList->size() % 3 == 0) {
        row = new QHBoxLayout();
        checkBoxLayout->addLayout(row);
    }
    row->addWidget(checkAll_checkBox);
    if (curveNames_checkBoxList->size() == 1)
        checkAll_checkBox->hide();

    const auto titleRow = [this](const QString& title) {
        auto* layout = new QHBoxLayout();
        layout->addWidget(new QLabel(title, this));
        layout->addWidget(curveInfoWindowSeparator(this));
        return layout;
    };
    mainLayout->addLayout(titleRow(QStringLiteral("Data")));
    mainLayout->addLayout(checkBoxLayout);
    mainLayout->addLayout(titleRow(QStringLiteral("Analysis")));
    mainLayout->addLayout(rangeLayout);
    mainLayout->addLayout(titleRow(QStringLiteral("Property")));
    finishWithLabelRows(mainLayout);
    setRangeLayoutVisible(true);

    connect(checkAll_checkBox, &QCheckBox::stateChanged, this,
            &CurveInfoLabelWindow::checkAll_checkBox_stateChanged);
    connect(useCurveColor_checkBox, &QCheckBox::stateChanged, this,
            &CurveInfoLabelWindow::useCurveColor_checkBox_stateChanged);

    if (host())
        if (QCPGraph* clicked = host()->curveSet().legendClicked())
            setColorPreview_widgetColor(clicked->pen().color());
    // Must follow the connect above: the change of state runs checkAll_checkBox_stateChanged,
    // which ticks every curve. This also holds for a single curve, whose "[All]" box is hidden.
    checkAll_checkBox->setChecked(true);
}
