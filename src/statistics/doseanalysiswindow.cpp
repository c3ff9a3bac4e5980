/*
 * Turns the window's boundaries and panel inputs into one line of text per checked curve, and
 * passes that text on to the result label, the statistics tab and the labels on the chart. For the
 * live result, prepareDoseJob first reads the widgets, computeDoseJob then does the arithmetic,
 * possibly on several threads, and finishDoseJob makes the text and moves the Rp marks back on the
 * calling thread. The smoothed copies belong to m_smoothedCopies, and garbageGraphList mirrors
 * them, so it is refreshed after the copies change. The live dose table is parsed from the text of
 * resultLabel, which makes that text data as well as display.
 */
#include "statistics/doseanalysiswindow.h"

#include <QCheckBox>
#include <QDebug>
#include <cmath>
#include <utility>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "chart/xaxisunit.h"
#include "labels/arrowlabel.h"
#include "labels/curveinfolabel.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "numerics/curveinfo.h"
#include "platform/parallelwork.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "statistics/doseresults.h"
#include "statistics/dosestatisticswindow.h"
#include "statistics/sdosewidget.h"
#include "statistics/smoothedcopies.h"
#include "statistics/tabdoseanalysiswindow.h"

namespace {
// DoseResults::isResultLine holds the same words to tell this prompt from a result, so a change
// here must be made there too.
const QString doseResultPrompt = QStringLiteral("Dose Analysis Result");
// Doubles as a state: while the label contains it, addToStatisticsButton_pressed refuses to add
// the same results again. DoseResults::isResultLine looks for the same words.
const QString resultsAddedNotice = QStringLiteral("Results Added >>>");
} // namespace

// Both createUI calls are needed, since this class's version does not call the base's. The base
// goes first because the second call inserts its widgets between the base's rows by index.
DoseAnalysisWindow::DoseAnalysisWindow(AnalysisHost* host, QList<QCPGraph*> curves)
    : CurveInfoLabelWindow(host, curves, QStringLiteral("Dose Analysis Window"),
                           ForgottenOnClose),
      m_smoothedCopies(std::make_unique<SmoothedCopies>(host))
{
    CurveInfoLabelWindow::createUI();
    DoseAnalysisWindow::createUI();
}

// Defined here and not in the header because the unique_ptr needs the complete SmoothedCopies type
// to delete it.
DoseAnalysisWindow::~DoseAnalysisWindow() = default;

// Adds the dose panel, the result and the label buttons to the column of the base, connects them,
// and then fixes the room of the result label. Until this has run, doseWidget and resultLabel are
// null, which renewRealTimeDoseResult checks for.
void DoseAnalysisWindow::createUI()
{
    doseWidget = new SDoseWidget(this);
    resultLabel = new QLabel(doseResultPrompt, this);
    resultLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Curve names come from files.
    resultLabel->setTextFormat(Qt::PlainText);
    const bool customer = host()->home().edition() == cCustomer;
    if (!customer)
        resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    addToStatistics_button = new QPushButton(QStringLiteral("Add to Statistics Tab"), this);
    addToStatistics_button->setFixedWidth(150);
    addRealTimeTextLabel_button = new QPushButton(QStringLiteral("Add/Replcace Dose Label"), this);
    appendRealTimeTextLabel_button = new QPushButton(QStringLiteral("Append Dose Label"), this);
    disappendRealTimeTextLabel_button = new QPushButton(QStringLiteral("Disappend Dose Label"), this);

    // Main column of the base: 0 Data, 1 boxes, 2 Analysis, 3 boundary row,
    // 4 Property, 5 colour, 6 font, 7 add-label row.
    mainLayout->insertWidget(3, doseWidget);
    // The indices count what is already inserted: the panel at 3 pushed the boundary row to 4 and
    // Property to 5, so the result at 5 lands between these two, and the button at 6 directly
    // below it. Inserting in another order would need other numbers.
    mainLayout->insertWidget(5, resultLabel);
    mainLayout->insertWidget(6, addToStatistics_button);
    auto* liveLabelColumn = new QVBoxLayout();
    liveLabelColumn->addWidget(addRealTimeTextLabel_button);
    auto* appendRow = new QHBoxLayout();
    appendRow->addWidget(appendRealTimeTextLabel_button);
    appendRow->addWidget(disappendRealTimeTextLabel_button);
    liveLabelColumn->addLayout(appendRow);
    mainLayout->addLayout(liveLabelColumn);

    // Three slots hang on this signal, and Qt calls them in the order of connection: the
    // background boundaries are shown, then the Rp widgets, and last the result is computed from
    // the updated panel. Keep the recomputation last.
    connect(this, &CurveInfoLabelWindow::curveNames_checkBoxStateChangedSignal, doseWidget,
            &SDoseWidget::displaySubstractBoundaries);
    connect(leftBoundary_input, &QLineEdit::editingFinished, this, &DoseAnalysisWindow::renewRealTimeDoseResult);
    connect(rightBoundary_input, &QLineEdit::editingFinished, this, &DoseAnalysisWindow::renewRealTimeDoseResult);
    connect(addToStatistics_button, &QPushButton::pressed, this, &DoseAnalysisWindow::addToStatisticsButton_pressed);
    connect(this, &CurveInfoLabelWindow::curveNames_checkBoxStateChangedSignal, this,
            &DoseAnalysisWindow::resetVisible_rpWidget);
    connect(this, &CurveInfoLabelWindow::curveNames_checkBoxStateChangedSignal, this,
            &DoseAnalysisWindow::renewRealTimeDoseResult);
    connect(addRealTimeTextLabel_button, &QPushButton::pressed, this,
            &DoseAnalysisWindow::addRealTimeTextLabelButton_pressed);
    connect(appendRealTimeTextLabel_button, &QPushButton::pressed, this,
            &DoseAnalysisWindow::appendRealTimeTextLabelButton_pressed);
    connect(disappendRealTimeTextLabel_button, &QPushButton::pressed, this,
            &DoseAnalysisWindow::disappendRealTimeTextLabelButton_pressed);
    // A label can be deleted on the chart while this window still points to it. The signal lets
    // the window forget it at once, without waiting for the object to be destroyed.
    if (LabelManager* manager = host()->chartItems().labels())
        connect(manager, &LabelManager::deleteLabelSignal, this, &DoseAnalysisWindow::labelRemoved);

    renewRealTimeDoseResult();
    // The result keeps the room of its widest text: ticking Cp, Rp or a
    // curve neither widens the window nor moves its boxes from under the
    // pointer.
    const QString result = resultLabel->text();
    // sizeHint follows the text the label holds at the moment, so the widest text is set just to
    // be measured and the real result put back afterwards.
    resultLabel->setText(widestResultText());
    resultLabel->setMinimumSize(resultLabel->sizeHint());
    resultLabel->setText(result);
    addLabelButton->setText(QStringLiteral("Add Multiple Label"));
    addRealTimeTextLabel_button->setVisible(!customer);
}

// The tab is also kept under its own type in a QPointer, which addToStatisticsButton_pressed needs
// to reach the statistics tab and which turns null when the tab window is destroyed.
void DoseAnalysisWindow::setParentTabWindow(TabDoseAnalysisWindow* tabWindow)
{
    AnalyzeWindow::setParentTabWindow(tabWindow);
    parentTabWindow = tabWindow;
}

void DoseAnalysisWindow::renewBoundariesInput_byMouseDragging()
{
    AnalyzeWindow::renewBoundariesInput_byMouseDragging();
}

// --- Input panel services ---

QCPItemTracer* DoseAnalysisWindow::createRpTracer(QColor color)
{
    // The plot takes ownership of an item constructed on it, so the caller must remove the tracer
    // through the plot and not delete it while the plot may still do so.
    auto* tracer = new QCPItemTracer(host()->chartItems().plot());
    // A marker of the window's, kept off the chart's item walks.
    if (auto* plot = qobject_cast<TessalinePlot*>(host()->chartItems().plot()))
        plot->addOwnItem(tracer);
    tracer->setStyle(QCPItemTracer::tsCircle);
    tracer->setSize(11);
    tracer->setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QColor fill = color;
    fill.setAlpha(20);
    tracer->setBrush(QBrush(fill, Qt::SolidPattern));
    tracer->setSelectedPen(QPen(QColor(255, 255, 255, 255)));
    // The fill is the same whether selected or not, so selecting the marker changes its outline
    // alone.
    tracer->setSelectedBrush(QBrush(fill, Qt::SolidPattern));
    tracer->setLayer(QStringLiteral("TopLayer"));
    // Hidden until finishDoseJob has found both crossings and given the marks their positions.
    tracer->setVisible(false);
    return tracer;
}

// Gives the curve a level line in its own colour, starting at the centre of the value axis the
// curve is drawn on. Null when the curve no longer exists, so the caller must check.
QCPGraph* DoseAnalysisWindow::createSubstractLine(CurveInfo* curveInfo)
{
    QCPGraph* curve = curveOf(curveInfo);
    if (!curve)
        return nullptr;
    // The id is built from the curve's name: a curve "B" gets "substract_B". Two curves of one
    // name would therefore get the same id.
    const QString id = QStringLiteral("substract_") + curve->name();
    if (host()->curveSet().isOnY1(curve))
        return host()->chartItems().addFixedLevelOnY1(host()->chartItems().y1Center(),
                                                                      curve->pen().color(), id);
    return host()->chartItems().addFixedLevelOnY2(host()->chartItems().y2Center(),
                                                                   curve->pen().color(), id);
}

void DoseAnalysisWindow::deleteSubstractLine(QCPGraph* line)
{
    // The line may have left the chart by another way, so it is looked up before it is removed.
    if (host()->curveSet().find(line))
        host()->chartItems().removeFixedLine(line);
}

// --- Results ---

const NumericPoints* DoseAnalysisWindow::smoothedPointsOf(CurveInfo* curveInfo)
{
    // Null stands for "no smoothing" and is returned both for zero passes and for a curve that is
    // gone. Otherwise the copy may be made by this very call, hence the refresh of
    // garbageGraphList after it.
    const int passes = doseWidget->getSmoothTimes();
    QCPGraph* curve = curveOf(curveInfo);
    if (passes <= 0 || !curve)
        return nullptr;
    const NumericPoints* points = m_smoothedCopies->smoothed(curve, passes);
    refreshGarbageGraphList();
    return points;
}

// Call this after each step that can add or drop smoothed copies, or the list will name graphs
// that are not copies of the window any more and miss new ones.
void DoseAnalysisWindow::refreshGarbageGraphList()
{
    garbageGraphList = m_smoothedCopies->copies();
}

// Everything one curve's computation needs, gathered beforehand so that computeDoseJob can run
// without reading a widget. The two pointers are borrowed, so the curve info and the smoothed
// points must stay in place until the job is finished.
struct DoseAnalysisWindow::DoseJob
{
    CurveInfo* info = nullptr;
    const NumericPoints* smoothed = nullptr;
    double left = 0, right = 0, backgroundLevel = 0, percentage = 0;
    int lShift = 0, rShift = 0;
    bool cp = false, rp = false;
    QString unit;
    DoseResults::ResultParts parts;
    // Filled when cp or rp is set; otherwise it keeps its initial state and is not read.
    CurveInfo::Statistics::RpResult found;
};

// Copies the boundaries and the panel's settings for one curve into the job. It reads widgets and
// so belongs on the GUI thread. False means that the curve is gone, and the job must then not be
// computed.
bool DoseAnalysisWindow::prepareDoseJob(CurveInfo* curveInfo, const NumericPoints* smoothed,
                                        DoseJob* job)
{
    QCPGraph* curve = curveOf(curveInfo);
    if (!curve)
        return false;
    job->info = curveInfo;
    job->smoothed = smoothed;
    job->left = getLeftBoundaryPos();
    job->right = getRightBoudaryPos();
    // The boundary lines can be dragged past each other: left 300 and right 100 become 100 and
    // 300, so the later steps can count on left <= right.
    if (job->right < job->left)
        std::swap(job->left, job->right);
    job->unit = host()->chartItems().depthUnit()->getUnit(QString());
    const QString name = curve->name();
    job->parts.name = name;
    // This choice affects the depth text alone: with the boundaries hidden it names the span of
    // the whole curve, while left and right go to the computation in both cases. An empty curve
    // has no first or last key to ask for, so its depth stays empty and resultString leaves it
    // out.
    if (showBounudaries_checkBox->isChecked())
        job->parts.depth = getBoundaryRangeString(job->left, job->right);
    else if (!curve->data()->isEmpty())
        job->parts.depth = getBoundaryRangeString(firstKey(curve), lastKey(curve));
    job->parts.background = doseWidget->getSubstractBoundaryString(curveInfo);
    job->backgroundLevel = doseWidget->getSubstractBoundary(curveInfo);
    job->percentage = doseWidget->getPercentage();
    // The shifts are looked up by curve name, not by curve, as are the Rp marks in finishDoseJob.
    job->lShift = doseWidget->getLShift(name);
    job->rShift = doseWidget->getRShift(name);
    job->cp = doseWidget->isCpChecked();
    job->rp = doseWidget->isRpChecked();
    return true;
}

// Runs on worker threads when called from renewRealTimeDoseResult, so it must write to nothing but
// its own job and must not touch widgets or the plot. The dose is computed even if the text will
// not show it.
void DoseAnalysisWindow::computeDoseJob(DoseJob* job)
{
    job->parts.dose = job->info->statistics().getDoseString(job->left, job->right,
                                                            job->backgroundLevel, job->unit);
    // One search gives Cp, Rp and the two Rp points.
    if (job->cp || job->rp)
        job->found = job->info->getRpResult(job->left, job->right, job->percentage, job->lShift,
                                            job->rShift, job->smoothed);
}

// Works on a copy of the parts and adds text for the values that were asked for. An unticked Cp or
// Rp keeps the part it had in the job, so resultString needs no flags for them.
DoseResults::ResultParts DoseAnalysisWindow::resultPartsOf(const DoseJob& job)
{
    DoseResults::ResultParts parts = job.parts;
    if (job.cp)
        parts.cp = CurveInfo::Statistics::cpText(job.found.cp);
    if (job.rp)
        parts.rp = CurveInfo::Statistics::rpText(job.found.rp, job.unit);
    return parts;
}

// The last step of a job. It moves the Rp marks as well as making the text, so it must run on the
// GUI thread and after computeDoseJob.
QString DoseAnalysisWindow::finishDoseJob(const DoseJob& job, bool needDepthInfo,
                                          bool needSubstractInfo, bool needDoseInfo)
{
    const DoseResults::ResultParts parts = resultPartsOf(job);
    if (job.rp) {
        // Without a crossing there is no Rp point to mark.
        const bool crossed = !std::isnan(job.found.leftKey) && !std::isnan(job.found.rightKey);
        // The position is set before the marks are shown, so they do not appear at an old place.
        // One missing crossing, given as NaN, is enough to hide the pair.
        if (crossed)
            doseWidget->setRpPosition(curveNameOf(job.info), job.found.leftKey,
                                      job.found.rightKey);
        doseWidget->setRpTracersVisible(curveNameOf(job.info), crossed);
    }
    // Mind the order of the flags: resultString takes dose, depth, background, while this method
    // takes depth, background, dose. They are all bools, so the compiler would not notice a
    // mix-up.
    return DoseResults::resultString(parts, needDoseInfo, needDepthInfo, needSubstractInfo);
}

// The three steps for a single curve, one after the other on the calling thread. A curve that is
// gone gives an empty string, which callers use to skip it.
QString DoseAnalysisWindow::integratedInfoString(CurveInfo* curveInfo, bool needDepthInfo, bool needSubstractInfo,
                                                 bool needDoseInfo, const NumericPoints* smoothed)
{
    DoseJob job;
    if (!prepareDoseJob(curveInfo, smoothed, &job))
        return QString();
    computeDoseJob(&job);
    return finishDoseJob(job, needDepthInfo, needSubstractInfo, needDoseInfo);
}

// Replots because the call may have created a smoothed copy and moved the Rp marks. In a loop over
// the checked curves this means one replot per curve.
QString DoseAnalysisWindow::getIntegratedInfoString(CurveInfo* curveInfo, bool needDepthInfo, bool needSubstractInfo,
                                                    bool needDoseInfo)
{
    const QString text = integratedInfoString(curveInfo, needDepthInfo, needSubstractInfo, needDoseInfo,
                                              smoothedPointsOf(curveInfo));
    replot();
    return text;
}

// Recomputes the result of the checked curves and rewrites the label, which also clears a "Results
// Added" notice. It runs on each drag step, so smoothed copies are reused and the curves are
// computed in parallel.
void DoseAnalysisWindow::renewRealTimeDoseResult()
{
    // The base builds its part of the window first, and a call that arrives before the panel and
    // label exist has nothing to read or write.
    if (!doseWidget || !resultLabel)
        return;
    const QList<CurveInfo*> checked = getCheckedCurves_curveInfoList();
    // The copies of an earlier pass that this one does not reuse go first,
    // also when nothing is checked any more; the missing ones are then made
    // together.
    QList<SmoothedCopies::Request> requests;
    const int passes = doseWidget->getSmoothTimes();
    if (passes > 0)
        for (CurveInfo* info : checked)
            if (QCPGraph* curve = curveOf(info))
                requests.append({curve, passes});
    // With zero passes the request list is empty, so this drops all the copies. Dropping comes
    // before preparing so that just the missing copies are made, and both come before smoothed()
    // is asked for the points below.
    m_smoothedCopies->keepOnly(requests);
    m_smoothedCopies->prepare(requests);
    refreshGarbageGraphList();
    if (checked.isEmpty()) {
        resultLabel->setText(doseResultPrompt);
        return;
    }
    // The inputs are read here, the curves computed side by side (they only
    // read their points), and the texts and Rp marks made here again.
    QVector<DoseJob> jobs;
    jobs.reserve(checked.size());
    qint64 points = 0;
    for (CurveInfo* info : checked) {
        QCPGraph* curve = curveOf(info);
        const NumericPoints* smoothed =
            passes > 0 && curve ? m_smoothedCopies->smoothed(curve, passes) : nullptr;
        DoseJob job;
        if (!prepareDoseJob(info, smoothed, &job))
            continue;
        // The curve cannot be null here, because prepareDoseJob has returned false for that case.
        points += curve->data()->size();
        jobs.append(std::move(job));
    }
    // Each call writes to its own element, and the vector is neither resized nor shared while the
    // threads run, so the jobs need no lock.
    ParallelWork::forEach(
        jobs.size(), [&jobs](int i) { computeDoseJob(&jobs[i]); }, points, 200000);
    QStringList lines;
    // The jobs are finished in the order of the checked curves, whichever thread was done first.
    // simplified() turns the line ends inside a result into spaces, giving exactly one line per
    // curve; the dose table relies on this when it splits the label's text.
    for (const DoseJob& job : jobs) {
        const QString line = finishDoseJob(job, true, false, true).simplified();
        if (!line.isEmpty())
            lines.append(line);
    }
    refreshGarbageGraphList();
    resultLabel->setText(lines.isEmpty() ? doseResultPrompt : lines.join(QLatin1Char('\n')));
    replot();
}

// Serves for measuring only: it computes all curves, checked or not, from their unsmoothed points,
// and skips finishDoseJob so that the Rp marks on the chart stay as they are.
QString DoseAnalysisWindow::widestResultText()
{
    QStringList lines;
    for (CurveInfo* info : getCurveInfoList()) {
        DoseJob job;
        if (!prepareDoseJob(info, nullptr, &job))
            continue;
        // Must follow prepareDoseJob, which sets both flags from the panel's boxes.
        job.cp = job.rp = true;
        computeDoseJob(&job);
        lines.append(DoseResults::resultString(resultPartsOf(job), true, true, false).simplified());
    }
    // "Results Added >>>" stands between two runs of half as many line ends.
    const int n = lines.size();
    // With 4 curves the notice takes 2 line ends, itself and 2 more, so 5 lines are needed and one
    // blank is added. With 3 curves it takes 1 + 1 + 1 = 3 lines and nothing is added; with none,
    // one empty line remains.
    while (lines.size() < 2 * (n / 2) + 1)
        lines.append(QString());
    return lines.join(QLatin1Char('\n'));
}

void DoseAnalysisWindow::resetVisible_rpWidget()
{
    // The two lists are matched by index, box i belonging to curve i; the loop ends with the
    // shorter one.
    const QList<CurveInfo*> infos = getCurveInfoList();
    const QList<QCheckBox*> boxes = getCheckBoxList_curveInfoList();
    for (int i = 0; i < infos.size() && i < boxes.size(); ++i)
        doseWidget->setRpWidgetVisible(curveNameOf(infos.at(i)), boxes.at(i)->isChecked());
    replot();
}

void DoseAnalysisWindow::addToStatisticsButton_pressed()
{
    // The notice stays until the next recomputation, so pressing twice in a row does not add the
    // results twice.
    if (resultLabel->text().contains(resultsAddedNotice))
        return;
    const QList<CurveInfo*> checked = getCheckedCurves_curveInfoList();
    if (checked.isEmpty())
        return;
    DoseStatisticsWindow* statistics = parentTabWindow ? parentTabWindow->getDoseStatisticsTab() : nullptr;
    if (!statistics)
        return;
    for (CurveInfo* info : checked) {
        // Computed anew and not taken from the label, because the statistics tab also gets the
        // background part, which the live result leaves out.
        const QString result = getIntegratedInfoString(info, true, true, true).simplified();
        if (!result.isEmpty())
            statistics->appendDoseResult(result);
    }
    // Puts the notice in the middle of the room the results took: one checked curve gives no line
    // ends, three give one above and one below.
    const QString breaks(checked.size() / 2, QLatin1Char('\n'));
    resultLabel->setText(breaks + resultsAddedNotice + breaks);
}

QString DoseAnalysisWindow::getDoseResultTableString(QString resultText, bool withHeader)
{
    return DoseResults::doseResultTableString(resultText, withHeader,
                                              host()->chartItems().depthUnit()->getUnit(QString()));
}

// --- The live dose table on the chart ---

TextLabel* DoseAnalysisWindow::getRealTimeTextLabel() const
{
    return realTimeTextLabel.data();
}

// The label is shared through its fixed id, so one that another window made is adopted and not
// doubled. Null when there is none, or when the id belongs to a label of another kind.
TextLabel* DoseAnalysisWindow::findRealTimeTextLabel()
{
    LabelManager* manager = host()->chartItems().labels();
    if (!realTimeTextLabel && manager && manager->isLabelExisted_byId(LabelManager::liveDoseLabelId))
        realTimeTextLabel = qobject_cast<TextLabel*>(manager->getLabel_byId(LabelManager::liveDoseLabelId));
    return realTimeTextLabel.data();
}

// The text is used for a new label only; an existing one comes back with its contents unchanged,
// so the callers still have to set what they want. Null when there is no label manager.
TextLabel* DoseAnalysisWindow::realTimeTextLabelForWriting(const QString& text)
{
    if (TextLabel* label = findRealTimeTextLabel())
        return label;
    LabelManager* manager = host()->chartItems().labels();
    if (!manager)
        return nullptr;
    TextLabel* label = manager->createTextLabel(text, QStringLiteral("editableTextLabel"));
    label->setId(LabelManager::liveDoseLabelId);
    realTimeTextLabel = label;
    return label;
}

// Called after the text is set, so that the label is placed with its final contents.
void DoseAnalysisWindow::showRealTimeTextLabel(TextLabel* label)
{
    label->setSelectable(false);
    label->setColor(QColor(Qt::gray));
    label->setPositionType(2);
    label->placeAtTopRight();
}

void DoseAnalysisWindow::addRealTimeTextLabelButton_pressed()
{
    TextLabel* label = realTimeTextLabelForWriting(resultLabel->text());
    if (!label)
        return;
    const QString table = getDoseResultTableString(resultLabel->text(), true);
    // A new label holds the raw result at this point and gets the table here; a label that already
    // shows the same table is not rewritten.
    if (label->getEditableText() != table)
        label->setText(table);
    showRealTimeTextLabel(label);
    replot();
}

void DoseAnalysisWindow::appendRealTimeTextLabelButton_pressed()
{
    // A new label starts empty, which the test below takes as the sign to write the table with its
    // header. Later presses add rows: a title line, a unit line and one row become four lines with
    // one more curve.
    TextLabel* label = realTimeTextLabelForWriting(QString());
    if (!label)
        return;
    if (label->getEditableText().isEmpty()) {
        label->setText(getDoseResultTableString(resultLabel->text(), true));
    } else {
        // Rows only; nothing to add when no curve gives a result.
        const QString rows = getDoseResultTableString(resultLabel->text(), false);
        if (!rows.isEmpty())
            label->setText(label->getEditableText() + QLatin1Char('\n') + rows);
    }
    showRealTimeTextLabel(label);
    replot();
}

void DoseAnalysisWindow::disappendRealTimeTextLabelButton_pressed()
{
    TextLabel* label = findRealTimeTextLabel();
    if (!label)
        return;
    QStringList lines = label->getEditableText().split(QLatin1Char('\n'));
    // Splitting an empty text still gives one empty line, so there is something to remove. The
    // header lines are removed like rows, and once the text is empty the next append writes them
    // again.
    lines.removeLast();
    label->setText(lines.join(QLatin1Char('\n')));
    label->placeAtTopRight();
    replot();
}

// Compares addresses without using the label, and leaves both pointers alone when some other label
// was deleted.
void DoseAnalysisWindow::labelRemoved(Label* label)
{
    if (realTimeTextLabel.data() == label)
        realTimeTextLabel = nullptr;
    if (replacedCurveInfoLabel.data() == label)
        replacedCurveInfoLabel = nullptr;
}

// --- Dose labels ---

bool DoseAnalysisWindow::warnWithoutCheckedCurve(const QList<CurveInfo*>& checked)
{
    // True means that the user has been told and the caller must stop.
    if (!checked.isEmpty())
        return false;
    host()->messages().tell(QStringLiteral("Please check at least one curve before adding label :)"),
                    QStringLiteral("Warning"));
    return true;
}

void DoseAnalysisWindow::createCurveInfoLabels()
{
    const QList<CurveInfo*> checked = getCheckedCurves_curveInfoList();
    LabelManager* manager = host()->chartItems().labels();
    // The check for curves stands first so that its message appears even without a label manager.
    if (warnWithoutCheckedCurve(checked) || !manager)
        return;
    double left = getLeftBoundaryPos();
    double right = getRightBoudaryPos();
    if (right < left)
        std::swap(left, right);
    // Text that is not a number gives 0 here.
    const int size = fontSize_input->text().toInt();
    for (CurveInfo* info : checked) {
        QCPGraph* curve = curveOf(info);
        if (!curve)
            continue;
        const QString text = getIntegratedInfoString(info, true, true, true);
        CurveInfoLabel* label = manager->createCurveInfoLabel(text, QStringLiteral("doseAnalysisLabel"));
        // Boundaries within 50000 on both sides put the label midway between them: 100 and 300
        // give 200. When either lies farther out, the centre of the visible x range is used.
        double x = host()->chartItems().xCenter();
        if (right <= 50000 && left >= -50000)
            x = (left + right) / 2;
        const double value = info->getNearestPoint(x).value;
        // Lifts the label off the curve by a factor on Y1 and by a fixed step elsewhere: a value
        // of 1e18 gives 1e19 on Y1, a value of 50 gives 60 on the other axis.
        const double y = curve->valueAxis() == host()->chartItems().y1Axis() ? value * 10 : value + 10;
        const QColor color = useCurveColor_checkBox->isChecked() ? curve->pen().color() : getPreviewColor();
        label->setColor(color);
        label->setFontSize(size);
        // The coordinates are values on the curve's axes, so the axes are set first.
        label->setAxes(curve->keyAxis(), curve->valueAxis());
        label->setCoords(x, y);
        if (addArrow_checkBox->isChecked()) {
            ArrowLabel* arrow = manager->createArrowLabel(x, y, x, y / 10, QStringLiteral("arrowLabel"));
            arrow->setColor(color, host()->chartItems().selectedArrowColor(), true);
            arrow->setAxes(curve->keyAxis(), curve->valueAxis());
        }
    }
    replot();
}

// --- Replace mode ---

CurveInfoLabel* DoseAnalysisWindow::getReplacedCurveInfoLabel() const
{
    return replacedCurveInfoLabel.data();
}

void DoseAnalysisWindow::setFineTuningInterface_forLabel(Label* label)
{
    // The cast gives null for a label of another kind, which the overload below ignores.
    setFineTuningInterface_forLabel(qobject_cast<CurveInfoLabel*>(label));
}

void DoseAnalysisWindow::setFineTuningInterface_forLabel(CurveInfoLabel* curveInfoLabel)
{
    if (!curveInfoLabel)
        return;
    switchToReplacing(curveInfoLabel, QStringLiteral("Replace Label"));
    // Held in a QPointer, since the label can be deleted from the chart before the replace button
    // is clicked.
    replacedCurveInfoLabel = curveInfoLabel;
}

void DoseAnalysisWindow::replaceLabelButton_clicked()
{
    const QList<CurveInfo*> checked = getCheckedCurves_curveInfoList();
    if (warnWithoutCheckedCurve(checked))
        return;
    CurveInfoLabel* label = replacedCurveInfoLabel.data();
    if (!label) {
        host()->messages().tell(QStringLiteral("The label to replace is no longer on the chart."),
                        QStringLiteral("Warning"));
        return;
    }
    // One label takes one result, so just the first checked curve counts. The label keeps its
    // position; colour, size and text change.
    const QString text = getIntegratedInfoString(checked.first(), true, true, true);
    label->setColor(getPreviewColor());
    label->setFontSize(fontSize_input->text().toInt());
    label->setText(text);
    replot();
}

void DoseAnalysisWindow::windowClosing()
{
    CurveInfoLabelWindow::windowClosing();
    // The window leaves nothing of its own on the chart: the copies go, the mirror list is emptied
    // with them, and the panel releases its lines and marks. The replot comes last so that all of
    // this vanishes in one redraw.
    m_smoothedCopies->removeAll();
    garbageGraphList.clear();
    doseWidget->releaseChartItems();
    replot();
}

void DoseAnalysisWindow::followDragStep()
{
    // Setting the text of a line edit from code does not emit editingFinished, so the connected
    // recomputation would not start by itself and is called here.
    renewBoundariesInput_byMouseDragging();
    renewRealTimeDoseResult();
}
