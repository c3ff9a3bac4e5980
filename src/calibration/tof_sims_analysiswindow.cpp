/*
 * Stacks several spectrum charts in one window under shared range boxes, moves labels between
 * them, and saves or restores the whole stack. The list of plots ties it together: a plot's index
 * there is its place in the column and the number in its opened-file records, and index plus one
 * is the id typed in the boxes. Adding, deleting, exchanging and merging therefore change list,
 * column and records together and then lay the window out again. Restoring relies on its order:
 * the number of plots first, then their files, then the ranges.
 */
#include "calibration/tof_sims_analysiswindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTransform>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis/analysishost.h"
#include "analysis/toolwindowplacement.h"
#include "analysis/toolwindowplacer.h"
#include "calibration/embeddedworkbench.h"
#include "calibration/tofsimshost.h"
#include "calibration/tofsimsrecords.h"
#include "files/datafilecipher.h"
#include "files/openedfile.h"
#include "files/regularfile.h"
#include "labels/labelextent.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "platform/prompter.h"
#include "platform/textcodec.h"
#include "plot/tessalineplot.h"

namespace Records = TofSimsRecords;

namespace {
// Plots keep this width in pixels; only their height changes with their number.
constexpr int plotWidth = 800;

// Brings the chart's geometry up to date before labels are measured on it. A chart that is not a
// TessalinePlot needs a full replot for that.
void layOut(QCustomPlot* chart)
{
    if (auto* plot = qobject_cast<TessalinePlot*>(chart))
        plot->layOutNow();
    else
        chart->replot();
}

QLineEdit* box(const QString& text = QString())
{
    auto* edit = new QLineEdit(text);
    edit->setMaximumWidth(50);
    return edit;
}
} // namespace

TOF_SIMS_AnalysisWindow::TOF_SIMS_AnalysisWindow(AnalysisHost* host,
                                                 std::unique_ptr<TofSimsHost> plots)
    : AnalyzeWindow(host, QStringLiteral("TOF-SIMS Analysis Window"), NotForgotten, OwnFrame),
      m_plots(std::move(plots))
{
    // The qualified call runs the base class's part, which this class's createUI() does not call
    // itself.
    AnalyzeWindow::createUI();
    createUI();
}

TOF_SIMS_AnalysisWindow::~TOF_SIMS_AnalysisWindow()
{
    // Sent first, while the plots and the members still exist for whoever listens.
    emit closeSignal(this);
    if (!plotsHandedOver) {
        // Deleting a plot fires the destroyed handler set in adopt(), which removes it from
        // vorlixList. The loop therefore walks a copy, and the member is emptied beforehand so
        // that the handler finds nothing to change. Plots handed over in a merge belong to the
        // other window and are not deleted here.
        const QList<EmbeddedWorkbench*> plots = vorlixList;
        vorlixList.clear();
        for (int i = plots.size() - 1; i >= 0; --i)
            delete plots.at(i)->widget();
    }
}

void TOF_SIMS_AnalysisWindow::windowClosing() {}

bool TOF_SIMS_AnalysisWindow::isCustomer() const
{
    // Without a host the window behaves as the full edition.
    return host() && host()->home().edition() == cCustomer;
}

void TOF_SIMS_AnalysisWindow::showWarning(const QString& text)
{
    if (host())
        host()->messages().tell(text, QStringLiteral("Warning"));
}

// --- The window ---

void TOF_SIMS_AnalysisWindow::createUI()
{
    auto* outer = new QVBoxLayout;
    plotColumn = new QVBoxLayout;
    plotColumn->setSpacing(0);
    // These six are added while isUICreated is false, so each goes to the end of a column that has
    // no caption row yet, and no fitting is tried on a scroll area that does not exist.
    for (int i = 0; i < 6; ++i)
        addPlotButtonClicked();

    const QString captionStyle = QStringLiteral("background: ") + QStringLiteral("white") + ";";
    xCaptionRow = new QHBoxLayout;
    xCaptionRow->setSpacing(0);
    auto* xCaption = new QLabel(QStringLiteral("m/z  "));
    xCaption->setStyleSheet(captionStyle);
    xCaption->setAlignment(Qt::AlignRight);
    xCaptionRow->addWidget(xCaption);
    plotColumn->addLayout(xCaptionRow);
    // Set once xCaptionRow is in the column: from here on new plots are inserted before that row.
    isUICreated = true;

    auto* yCaption = new QLabel(QStringLiteral("Intensity (counts)"));
    yCaption->setStyleSheet(captionStyle);
    yCaption->setAlignment(Qt::AlignTop);
    yCaption->setMargin(1);
    // QLabel draws its text horizontally, so the caption is grabbed as a picture, turned by -90
    // degrees and shown in place of the text. The label is in no layout yet and must be sized to
    // its text first, or the picture would not fit it.
    yCaption->adjustSize();
    const QPixmap upright = yCaption->grab();
    yCaption->setPixmap(upright.transformed(QTransform().rotate(-90)));
    auto* yCaptionColumn = new QVBoxLayout;
    yCaptionColumn->setSpacing(0);
    yCaptionColumn->addWidget(yCaption);
    plotArea = new QHBoxLayout;
    plotArea->setSpacing(0);
    plotArea->setContentsMargins(0, 0, 0, 0);
    plotArea->addLayout(yCaptionColumn);
    plotArea->addLayout(plotColumn);
    plotPanel = new QWidget;
    plotPanel->setLayout(plotArea);
    plotScroll = new QScrollArea;
    plotScroll->setFrameShape(QFrame::NoFrame);
    // No horizontal bar is needed, since fitToScreen() makes the view as wide as the panel, plus
    // the vertical bar when there is one.
    plotScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plotScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    plotScroll->setWidget(plotPanel);

    xRangeLowerLineEdit = box();
    xRangeUpperLineEdit = box();
    autoRangeYRatioLineEdit = box(QStringLiteral("0.85"));
    auto* autoYButton = new QPushButton(QStringLiteral("Auto Y"));
    yRangeLowerLineEdit = box();
    yRangeUpperLineEdit = box();
    allYScaleCheckBox = new QCheckBox(QStringLiteral("All"));
    allYScaleCheckBox->setChecked(true);
    singlePlotIdLineEdit = box();
    // Matches the checked "All" box by hand, because setChecked() emits no clicked signal to do
    // it.
    singlePlotIdLineEdit->setEnabled(false);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(new QLabel(QStringLiteral("XMin")));
    rangeRow->addWidget(xRangeLowerLineEdit);
    rangeRow->addWidget(new QLabel(QStringLiteral("XMax")));
    rangeRow->addWidget(xRangeUpperLineEdit);
    rangeRow->addStretch();
    rangeRow->addWidget(autoRangeYRatioLineEdit);
    rangeRow->addWidget(autoYButton);
    rangeRow->addWidget(new QLabel(QStringLiteral("YMin")));
    rangeRow->addWidget(yRangeLowerLineEdit);
    rangeRow->addWidget(new QLabel(QStringLiteral("YMax")));
    rangeRow->addWidget(yRangeUpperLineEdit);
    rangeRow->addWidget(allYScaleCheckBox);
    rangeRow->addWidget(singlePlotIdLineEdit);

    auto* deselectButton = new QPushButton(QStringLiteral("Deselect"));
    auto* moveToButton = new QPushButton(QStringLiteral("Move to"));
    moveToIdLineEdit = box(QStringLiteral("1"));
    moveHorizonCheckBox = new QCheckBox(QStringLiteral("move horizontally"));
    auto* toLeftButton = new QPushButton(QStringLiteral("<-"));
    auto* toRightButton = new QPushButton(QStringLiteral("->"));
    toLeftButton->setMaximumWidth(20);
    toRightButton->setMaximumWidth(20);
    deleteLabelButton = new QPushButton(QStringLiteral("Delete Label"));
    deleteAllLabelButton = new QPushButton(QStringLiteral("Delete All Label"));
    deleteAllIdLineEdit = box(QStringLiteral("1"));
    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(deselectButton);
    labelRow->addWidget(moveToButton);
    labelRow->addWidget(moveToIdLineEdit);
    labelRow->addWidget(moveHorizonCheckBox);
    labelRow->addStretch();
    labelRow->addWidget(toLeftButton);
    labelRow->addWidget(toRightButton);
    labelRow->addStretch();
    labelRow->addWidget(deleteLabelButton);
    labelRow->addWidget(deleteAllLabelButton);
    labelRow->addWidget(deleteAllIdLineEdit);

    auto* addPlotButton = new QPushButton(QStringLiteral("Add Plot"));
    addPlotPosLineEdit = box();
    auto* exchangeButton = new QPushButton(QStringLiteral("Exchange Plot"));
    exchangeLineEdit1 = box();
    exchangeLineEdit2 = box();
    auto* deletePlotButton = new QPushButton(QStringLiteral("Delete Plot"));
    deletePlotIdLineEdit = box(QStringLiteral("1"));
    auto* plotRow = new QHBoxLayout;
    plotRow->addWidget(addPlotButton);
    plotRow->addWidget(addPlotPosLineEdit);
    plotRow->addWidget(exchangeButton);
    plotRow->addWidget(exchangeLineEdit1);
    plotRow->addWidget(exchangeLineEdit2);
    plotRow->addStretch();
    plotRow->addWidget(deletePlotButton);
    plotRow->addWidget(deletePlotIdLineEdit);

    auto* resizeButton = new QPushButton(QStringLiteral("Resize"));
    auto* mergeButton = new QPushButton(QStringLiteral("Merge TOF-SIMS Windows"));
    auto* screenshotButton = new QPushButton(QStringLiteral("Screen Shot"));
    auto* saveButton = new QPushButton(QStringLiteral("Save"));
    outer->addWidget(plotScroll);
    outer->addLayout(rangeRow);
    outer->addLayout(labelRow);
    outer->addLayout(plotRow);
    outer->addStretch();
    for (QPushButton* button : {resizeButton, mergeButton, screenshotButton, saveButton})
        outer->addWidget(button);
    // Six plots and the controls fit below the main window's bars on a
    // screen 1000 pixels high: the rows stand close together.
    outer->setSpacing(2);
    outer->setContentsMargins(6, 4, 6, 4);
    setLayout(outer);

    using W = TOF_SIMS_AnalysisWindow;
    // editingFinished comes from Enter or from losing the focus, not from setText(). The slots can
    // therefore put texts back into these boxes without calling themselves.
    connect(xRangeLowerLineEdit, &QLineEdit::editingFinished, this, &W::renewCustomPlotXRange);
    connect(xRangeUpperLineEdit, &QLineEdit::editingFinished, this, &W::renewCustomPlotXRange);
    connect(autoYButton, &QPushButton::clicked, this, &W::autoRangeY);
    connect(allYScaleCheckBox, &QCheckBox::clicked, this, &W::allYScaleCheckboxClicked);
    connect(autoRangeYRatioLineEdit, &QLineEdit::editingFinished, this, &W::autoRangeY);
    connect(yRangeUpperLineEdit, &QLineEdit::editingFinished, this, &W::renewCustomPlotYRange);
    connect(yRangeLowerLineEdit, &QLineEdit::editingFinished, this, &W::renewCustomPlotYRange);
    connect(deselectButton, &QPushButton::clicked, this, &W::deselectButtonClicked);
    connect(deleteLabelButton, &QPushButton::clicked, this, &W::deleteButtonClicked);
    connect(deleteAllLabelButton, &QPushButton::clicked, this, &W::deleteAllButtonClicked);
    connect(toLeftButton, &QPushButton::clicked, this, &W::spectrumLabel_toLeft_buttonClicked);
    connect(toRightButton, &QPushButton::clicked, this, &W::spectrumLabel_toRight_buttonClicked);
    connect(deletePlotButton, &QPushButton::clicked, this, &W::deletePlotButtonClicked);
    connect(addPlotButton, &QPushButton::clicked, this, &W::addPlotButtonClicked);
    connect(exchangeButton, &QPushButton::clicked, this, &W::exchangePlotButtonClicked);
    connect(moveToButton, &QPushButton::clicked, this, &W::movetoButtonClicked);
    connect(moveHorizonCheckBox, &QCheckBox::stateChanged, this,
            &W::moveHorizonCheckBoxStateChanged);
    connect(resizeButton, &QPushButton::clicked, this, &W::resizeButtonClicked);
    connect(mergeButton, &QPushButton::clicked, this, &W::mergeButtonClicked);
    connect(screenshotButton, &QPushButton::clicked, this, &W::screenshotButtonClicked);
    connect(saveButton, &QPushButton::clicked, this, &W::saveButtonClicked);

    // value() gives null for an empty list, so a window without plots leaves the boxes blank. The
    // x boxes hold axis values but the y boxes hold powers of ten: an upper end of 1000 shows as
    // "3".
    if (EmbeddedWorkbench* last = vorlixList.value(vorlixList.size() - 1)) {
        xRangeLowerLineEdit->setText(QString::number(last->xLower(), 'g', 6));
        xRangeUpperLineEdit->setText(QString::number(last->xUpper(), 'g', 6));
        yRangeLowerLineEdit->setText(QString::number(std::log10(last->y1Lower()), 'g', 6));
        yRangeUpperLineEdit->setText(QString::number(std::log10(last->y1Upper()), 'g', 6));
    }
    // The texts last accepted. A refused range puts them back into the boxes, so they must be
    // renewed whenever a typed range is applied.
    appliedXMin = xRangeLowerLineEdit->text();
    appliedXMax = xRangeUpperLineEdit->text();
    appliedYMin = yRangeLowerLineEdit->text();
    appliedYMax = yRangeUpperLineEdit->text();

    // In the customer edition x runs on a window scale from 0 to 100, which
    // renewCustomPlotXRange() checks typed values against and maps to each plot's own limits. The
    // other edition applies typed values directly.
    if (isCustomer()) {
        deleteLabelButton->hide();
        deleteAllLabelButton->hide();
        deleteAllIdLineEdit->hide();
        xMinLimit = 0;
        xMaxLimit = 100;
    }
    fitToScreen();
}

// Gives the plot view the height that the screen leaves it and moves the window inside the screen.
// The panel is measured at full size, the rest of the window is worked out by subtraction, and
// Records::plotView() decides the view's height and whether it scrolls. A valid `given` takes the
// place of the screen's free area.
void TOF_SIMS_AnalysisWindow::fitToScreen(const QRect& given)
{
    if (!plotScroll || !plotPanel)
        return;
    QWidget* window = frame();
    const QWidget* main = host() ? host()->home().parentWindow() : nullptr;
    // Until the window system has framed the window, its frame is taken to
    // be the main window's.
    const bool framed = window->isVisible() && window->frameGeometry() != window->geometry();
    const QWidget* frameOf = framed || !main ? window : main;
    // The first difference is the part of the frame above the inside, the second the frame's whole
    // height. With the frame from 100 to 740 and the inside from 130 to 730, titleBar is 30 and
    // frameHeight is 640 - 600 = 40.
    const int titleBar = frameOf->geometry().top() - frameOf->frameGeometry().top();
    const int frameHeight = frameOf->frameGeometry().height() - frameOf->height();
    QRect available = given;
    if (!available.isValid()) {
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (screen)
            available = screen->availableGeometry();
        // The window opens below the main window's bars (ToolWindowPlacer),
        // and it fits there: the bars' buttons stay free. A window not framed
        // yet is kept inside the screen by the place of its inside, as if
        // that were its frame's: it fits from there.
        if (screen && main && main->isVisible() && main->screen() == screen) {
            const int below = ToolWindowPlacer::barsBottom(main) + ToolWindowPlacement::gap +
                              (framed ? 0 : titleBar);
            // Bars that end at or below the bottom of the area would leave no height, so the whole
            // area is used then. The maximum keeps the top from rising above the free area.
            if (below < available.bottom())
                available.setTop(std::max(available.top(), below));
        }
    }
    // The column's sizes brought up to date first: a plot just resized
    // would be measured at its former height.
    plotColumn->activate();
    plotPanel->adjustSize();
    const QSize panel = plotPanel->size();
    int plotsHeight = 0;
    for (EmbeddedWorkbench* plot : vorlixList)
        plotsHeight += plot->widget()->maximumHeight();
    // What the panel holds beyond its plots. A panel 860 high with six plots of 140 gives 860 -
    // 840 = 20.
    const int caption = std::max(0, panel.height() - plotsHeight);
    // The window's height without the plot view, its frame included.
    plotScroll->setFixedHeight(panel.height());
    // The view has just been fixed at the panel's height, so taking that height off the size hint
    // leaves exactly the controls and margins. A hint of 1100 with a panel of 860 and a frame of
    // 40 gives 280.
    const int rest = window->sizeHint().height() - panel.height() + frameHeight;
    const Records::PlotView view =
        Records::plotView(plotsHeight, caption, rest,
                          available.isValid() ? available.height() : plotsHeight + caption + rest);
    plotScroll->setFixedHeight(view.height);
    // A vertical bar takes its width from inside the view. Without the extra room it would cover
    // the right edge of the plots.
    plotScroll->setFixedWidth(panel.width() +
                              (view.scrolls ? plotScroll->verticalScrollBar()->sizeHint().width() : 0));
    window->resize(window->sizeHint());
    // Done after the resize, since the place depends on the final size. The window moves by the
    // difference between the wanted and the present frame corner: from 900 to 860 is a shift of
    // -40.
    if (window->isVisible() && available.isValid()) {
        const QRect outer = window->frameGeometry();
        const QPoint at = ToolWindowPlacement::inside(outer.topLeft(), outer.size(), available);
        if (at != outer.topLeft())
            window->move(window->pos() + (at - outer.topLeft()));
    }
}

// --- Plots ---

void TOF_SIMS_AnalysisWindow::adopt(EmbeddedWorkbench* plot)
{
    // Drops the connections from this plot to this window first, so a plot adopted a second time
    // would not record each opened file twice.
    plot->disconnect(this);
    // The signals do not say which plot sent them, so the lambda carries the pointer along. The
    // index is looked up when a signal arrives, because it changes as plots are added, deleted or
    // exchanged.
    connect(plot, &EmbeddedWorkbench::fileOpened, this,
            [this, plot](QFileInfo fileInfo) { localVorlixFileOpened(fileInfo, plot); });
    connect(plot, &EmbeddedWorkbench::peakAssignmentsOpened, this,
            [this, plot](QJsonArray peaks) { locatePeakAssignment_fromVorlix(peaks, plot); });
    // A plot gone by any road leaves the list. It is no plot any more when
    // its QObject part announces that: it is known by the pointer kept here.
    connect(plot, &QObject::destroyed, this, [this, plot] { vorlixList.removeAll(plot); });
}

// Also the way in which createUI() and loadJsonObject() add plots, so it can run before the
// position box exists and can end without a new plot. Callers that need one must compare the
// list's size before and after.
void TOF_SIMS_AnalysisWindow::addPlotButtonClicked()
{
    if (vorlixList.size() >= Records::maxPlotCount) {
        showWarning(Records::plotLimitText());
        return;
    }
    EmbeddedWorkbench* plot = m_plots ? m_plots->createPlot(this) : nullptr;
    if (!plot)
        return;
    adopt(plot);
    bool ok = false;
    const int position = addPlotPosLineEdit ? addPlotPosLineEdit->text().toInt(&ok) : 0;
    // The size is still the old one here. With six plots, positions 1 to 6 push the plot at that
    // place down, while 7, 0 or an empty box append it at the end.
    if (isUICreated && ok && position >= 1 && position <= vorlixList.size()) {
        plotColumn->insertWidget(position - 1, plot->widget());
        vorlixList.insert(position - 1, plot);
        // The plots below the new one moved down: so do their records.
        Records::inserted(&openedFilePathList, position - 1);
    } else if (isUICreated) {
        // Inserting at the caption row's index puts the plot right above it, so "m/z" stays at the
        // bottom.
        plotColumn->insertWidget(plotColumn->indexOf(xCaptionRow), plot->widget());
        vorlixList.append(plot);
    } else {
        plotColumn->addWidget(plot->widget());
        vorlixList.append(plot);
    }
    // The plot must be in the list by now, as its height comes from the number of plots. The
    // others shrink to the same height in the layout call below.
    initLocalVorlix(plot);
    // Shown now, at its plot size, not once the column gets to it: the
    // column is measured with it.
    plot->widget()->show();
    renewLocalVorlixLayout();
}

// Called again by loadJsonObject() after each spectrum and label file it opens, so the plot ends
// up embedded at the size that fits the present number of plots.
void TOF_SIMS_AnalysisWindow::initLocalVorlix(EmbeddedWorkbench* localVorlix)
{
    if (localVorlix)
        localVorlix->embed(plotWidth, Records::plotHeight(vorlixList.size()), isCustomer());
}

void TOF_SIMS_AnalysisWindow::renewLocalVorlixLayout()
{
    for (EmbeddedWorkbench* plot : vorlixList)
        plot->setTickLabelsShown(true, true, false);
    resizeButtonClicked();
}

// Every plot and its chart take the height their number leaves them: a
// chart left taller than its plot would have its tick labels cut.
void TOF_SIMS_AnalysisWindow::resizeButtonClicked()
{
    const int height = Records::plotHeight(vorlixList.size());
    for (EmbeddedWorkbench* plot : vorlixList) {
        plot->setFixedWindowSize(plotWidth, height);
        plot->setCustomPlotGeometry(0, 0, plotWidth, height);
    }
    // While the window is being built the plots only get their size; createUI() calls
    // fitToScreen() itself at its end.
    if (isUICreated)
        fitToScreen();
}

// Turns an id typed by the user, counted from 1, into a list index. Anything else is warned about
// here and gives -1, so callers just stop. A text that is no number arrives as 0 from toInt() and
// is refused in the same way, and with an empty list every id is.
int TOF_SIMS_AnalysisWindow::getIndexFromId(int id)
{
    if (id >= 1 && id <= vorlixList.size())
        return id - 1;
    showWarning(QStringLiteral("id shold between: 1 and ") + QString::number(vorlixList.size()));
    return -1;
}

int TOF_SIMS_AnalysisWindow::getLocalVorlixIndex(EmbeddedWorkbench* localVorlix)
{
    return vorlixList.indexOf(localVorlix);
}

bool TOF_SIMS_AnalysisWindow::isPlotIndex(int index) const
{
    // The same range test as in getIndexFromId(), but for indices counted from 0 and without a
    // warning; the saving and loading code gathers its refusals into one message instead.
    return index >= 0 && index < vorlixList.size();
}

void TOF_SIMS_AnalysisWindow::deletePlotButtonClicked()
{
    const int index = getIndexFromId(deletePlotIdLineEdit->text().toInt());
    if (index < 0)
        return;
    // Off the list before it is deleted, so that the destroyed handler finds nothing to remove and
    // `index` still names the records to drop. Afterwards the list, the column and the records all
    // count one plot less.
    EmbeddedWorkbench* plot = vorlixList.takeAt(index);
    plot->widget()->close();
    delete plot->widget();
    // Its records go with it; the plots below it moved up, and so do theirs.
    Records::removed(&openedFilePathList, index);
    // A plot that was not the last one before may be at the bottom now, so its tick labels are set
    // again.
    if (!vorlixList.isEmpty())
        vorlixList.last()->setTickLabelsShown(true, true, false);
    resizeButtonClicked();
}

void TOF_SIMS_AnalysisWindow::exchangePlotButtonClicked()
{
    const int a = exchangeLineEdit1->text().toInt();
    const int b = exchangeLineEdit2->text().toInt();
    const int n = vorlixList.size();
    if (a <= 0 || b <= 0 || a > n || b > n) {
        showWarning(QStringLiteral("exchange pos should between 1 ~ ") + QString::number(n));
        return;
    }
    QWidget* plotA = vorlixList.at(a - 1)->widget();
    QWidget* plotB = vorlixList.at(b - 1)->widget();
    // Both widgets leave the column first, and the lower place is filled first. Exchanging 2 and 5
    // puts B at index 1, which brings the plots between back to their old places, and then index 4
    // is right for A. The other way round, index 4 would be counted in a column still lacking a
    // plot.
    plotColumn->removeWidget(plotA);
    plotColumn->removeWidget(plotB);
    if (a < b) {
        plotColumn->insertWidget(a - 1, plotB);
        plotColumn->insertWidget(b - 1, plotA);
    } else {
        plotColumn->insertWidget(b - 1, plotA);
        plotColumn->insertWidget(a - 1, plotB);
    }
    // The list follows the column, and the records follow the list: all three have to agree, as
    // the index is what links a file to its plot when saving.
    vorlixList.swapItemsAt(a - 1, b - 1);
    if (!swapIndexOfOpenedFilePath(a - 1, b - 1))
        showWarning(QStringLiteral("something error in exchange operation."));
    renewLocalVorlixLayout();
}

void TOF_SIMS_AnalysisWindow::showXRangeWarning(const QString& text)
{
    // A nested call, started while this message is open, shows none.
    if (++xRangeWarningCount == 1)
        showWarning(text);
    xRangeWarningCount = 0;
}

// Applies the two x boxes to all plots. The full edition takes them without a check, text that is
// no number counting as 0. The customer edition checks them against the window's limits and either
// applies the range or restores the last accepted texts.
void TOF_SIMS_AnalysisWindow::renewCustomPlotXRange()
{
    const double xMin = xRangeLowerLineEdit->text().toDouble();
    const double xMax = xRangeUpperLineEdit->text().toDouble();
    if (!isCustomer()) {
        for (EmbeddedWorkbench* plot : vorlixList)
            plot->setXRange(xMin, xMax);
        appliedXMin = xRangeLowerLineEdit->text();
        appliedXMax = xRangeUpperLineEdit->text();
        return;
    }
    // The message can take the focus from the edited box, whose editingFinished then leads back
    // here while the message is still open. That nested call must not check or apply anything.
    if (xRangeWarningCount > 0)
        return;
    const Records::XRangeCheck check = Records::checkXRange(xMin, xMax, xMinLimit, xMaxLimit);
    if (!check.message.isEmpty()) {
        // The plots keep their range, and the boxes show it.
        xRangeLowerLineEdit->setText(appliedXMin);
        xRangeUpperLineEdit->setText(appliedXMax);
        showXRangeWarning(check.message);
        return;
    }
    appliedXMin = xRangeLowerLineEdit->text();
    appliedXMax = xRangeUpperLineEdit->text();
    for (EmbeddedWorkbench* plot : vorlixList) {
        // Worked out plot by plot, because the plots can have different limits of their own: one
        // typed range can mean a different range on each.
        const Records::Range range = Records::mappedXRange(plot->xMinLimit(), plot->xMaxLimit(),
                                                           xMinLimit, xMaxLimit, xMin, xMax);
        plot->setXRange(range.lower, range.upper);
    }
}

// The boxes hold powers of ten: "0" and "3" give the range 1 to 1000, and an empty box counts as
// 0, that is 1. An index of -1 means all plots, another value just the plot at that index.
void TOF_SIMS_AnalysisWindow::setAllCustomPlotYRange(int certainIndex)
{
    const double lower = std::pow(10.0, yRangeLowerLineEdit->text().toDouble());
    const double upper = std::pow(10.0, yRangeUpperLineEdit->text().toDouble());
    // Checked before any plot is touched, so a refused range changes nothing but the boxes, which
    // go back to the accepted texts.
    if (upper <= lower) {
        yRangeLowerLineEdit->setText(appliedYMin);
        yRangeUpperLineEdit->setText(appliedYMax);
        showWarning(QStringLiteral("Warning! yMin >= yMax "));
        return;
    }
    appliedYMin = yRangeLowerLineEdit->text();
    appliedYMax = yRangeUpperLineEdit->text();
    for (int i = 0; i < vorlixList.size(); ++i) {
        if (certainIndex != -1 && i != certainIndex)
            continue;
        EmbeddedWorkbench* plot = vorlixList.at(i);
        // The order matters: the range is recorded while it is still the old one, then replaced,
        // and the peak labels are placed anew once the new range is in force.
        plot->recordPeakAssignmentY1Range();
        plot->setY1Range(lower, upper);
        plot->relocatePeakAssignment();
    }
}

void TOF_SIMS_AnalysisWindow::renewCustomPlotYRange()
{
    if (allYScaleCheckBox->isChecked()) {
        setAllCustomPlotYRange(-1);
        return;
    }
    const int index = getIndexFromId(singlePlotIdLineEdit->text().toInt());
    if (index >= 0)
        setAllCustomPlotYRange(index);
}

// Sets the upper end of y from the highest value within the x range typed in the boxes, over all
// plots or the single one chosen. The lower end stays as typed, and renewCustomPlotYRange() does
// the applying, so the range check there holds for this path too.
void TOF_SIMS_AnalysisWindow::autoRangeY()
{
    const double xMin = xRangeLowerLineEdit->text().toDouble();
    const double xMax = xRangeUpperLineEdit->text().toDouble();
    // Starting at 1 keeps the logarithm below defined when the plots hold no points in the range
    // or only values of 0.
    double maxY = 1;
    if (allYScaleCheckBox->isChecked()) {
        for (EmbeddedWorkbench* plot : vorlixList)
            maxY = std::max(maxY, plot->maxY(xMin, xMax));
    } else {
        const int index = getIndexFromId(singlePlotIdLineEdit->text().toInt());
        if (index < 0)
            return;
        maxY = std::max(maxY, vorlixList.at(index)->maxY(xMin, xMax));
    }
    autoRangeYRatio = autoRangeYRatioLineEdit->text().toDouble();
    // The ratio is the share of the upper value that the highest point reaches. A maximum of 8500
    // with 0.85 gives 10000, shown as "4".
    yRangeUpperLineEdit->setText(QString::number(std::log10(maxY / autoRangeYRatio), 'g', 6));
    renewCustomPlotYRange();
}

void TOF_SIMS_AnalysisWindow::allYScaleCheckboxClicked(bool checked)
{
    singlePlotIdLineEdit->setEnabled(!checked);
}

void TOF_SIMS_AnalysisWindow::mergeButtonClicked()
{
    if (m_plots)
        m_plots->mergeWindows();
}

// --- Spectra and peak lists ---

void TOF_SIMS_AnalysisWindow::localVorlixFileOpened(QFileInfo fileInfo,
                                                    EmbeddedWorkbench* localVorlix)
{
    // The record carries the plot's index at the time of opening. Whatever moves plots later has
    // to renumber the records, as the add, delete, exchange and merge code does.
    openedFilePathList.append(toTOF_SIMS_openedFilePath(fileInfo, localVorlix));
}

QString TOF_SIMS_AnalysisWindow::toTOF_SIMS_openedFilePath(QFileInfo fi, EmbeddedWorkbench* vorlix)
{
    const int index = getLocalVorlixIndex(vorlix);
    // No index, no record: a plot that is not on the list gets this text instead.
    if (index < 0)
        return QStringLiteral("FAIL");
    return Records::record(fi.path(), index, fi.fileName());
}

// Hands a peak list down the column, starting at the plot it was opened in; plots above that one
// are not asked. The flag passed along tells the last plot that nobody comes after it. Peaks left
// at the end are reported by name.
void TOF_SIMS_AnalysisWindow::locatePeakAssignment_fromVorlix(QJsonArray assignmentJsonArray,
                                                              EmbeddedWorkbench* initialVorlix)
{
    const int first = getLocalVorlixIndex(initialVorlix);
    if (first < 0)
        return;
    for (int i = first; i < vorlixList.size() && !assignmentJsonArray.isEmpty(); ++i) {
        // Each plot is offered, in order, the peaks no plot above it took.
        const QVector<bool> placed =
            vorlixList.at(i)->locatePeakAssignments(assignmentJsonArray, i == vorlixList.size() - 1);
        // The peaks not placed, in their old order, go on to the next plot. If the flags are true,
        // false, true for three peaks, the second one alone is passed on. value() gives false past
        // the end, so a peak without a flag counts as not placed.
        QJsonArray left;
        for (int j = 0; j < assignmentJsonArray.size(); ++j)
            if (!placed.value(j))
                left.append(assignmentJsonArray.at(j));
        assignmentJsonArray = left;
    }
    if (assignmentJsonArray.isEmpty())
        return;
    // A peak that no plot took would otherwise vanish without a word.
    QStringList names;
    for (const QJsonValue& value : assignmentJsonArray) {
        const QJsonObject peak = value.toObject();
        // An assignment "Si" at 27.97693 reads "Si (m/z 27.9769)".
        names.append(peak.value(QStringLiteral("assignment")).toString() + QStringLiteral(" (m/z ") +
                     QString::number(peak.value(QStringLiteral("centerMassXPos")).toDouble(), 'g', 6) +
                     QLatin1Char(')'));
    }
    const int count = assignmentJsonArray.size();
    const QString text =
        QString::number(count) +
        (count == 1 ? QStringLiteral(" peak is on no plot")
                    : QStringLiteral(" peaks are on no plot")) +
        QStringLiteral(": a plot labels the peaks that its x range shows, once it holds a "
                       "spectrum, and a crowded plot passes a peak on to the plots below it.\n") +
        Records::listed(names);
    // Set while loadJsonObject() runs, which shows these texts with its other problems in one
    // message. At any other time the user is told at once.
    if (m_peaksLeftOut)
        m_peaksLeftOut->append(text);
    else
        showWarning(text);
}

void TOF_SIMS_AnalysisWindow::loadFileToLocalVorlix(QString filePath,
                                                    EmbeddedWorkbench* localVorlix)
{
    if (localVorlix)
        localVorlix->openFile(filePath);
}

void TOF_SIMS_AnalysisWindow::loadFileToLocalVorlix(QString filePath)
{
    // Without a slash lastIndexOf() gives -1, so the whole path is taken as the name. The number
    // found in the name is then used as an id counted from 1.
    const QString name = filePath.mid(filePath.lastIndexOf(QLatin1Char('/')) + 1);
    const int index = getIndexFromId(Records::indexOfFileName(name));
    if (index >= 0)
        loadFileToLocalVorlix(filePath, vorlixList.at(index));
}

bool TOF_SIMS_AnalysisWindow::swapIndexOfOpenedFilePath(int posIndex1, int posIndex2)
{
    // Every record of both plots changes hands; a plot without records is
    // no error (it simply has nothing to renumber).
    Records::exchange(&openedFilePathList, posIndex1, posIndex2);
    return true;
}

// --- Labels across plots ---

void TOF_SIMS_AnalysisWindow::deselectButtonClicked()
{
    for (EmbeddedWorkbench* plot : vorlixList)
        plot->deselectAll();
}

void TOF_SIMS_AnalysisWindow::deleteButtonClicked()
{
    for (EmbeddedWorkbench* plot : vorlixList)
        plot->deleteSelected();
}

void TOF_SIMS_AnalysisWindow::deleteAllButtonClicked()
{
    const int index = getIndexFromId(deleteAllIdLineEdit->text().toInt());
    if (index >= 0)
        vorlixList.at(index)->removeAllSelectableLabels();
}

void TOF_SIMS_AnalysisWindow::spectrumLabel_toLeft_buttonClicked()
{
    for (EmbeddedWorkbench* plot : vorlixList) {
        plot->moveUnselectableLabels(false);
        plot->replot();
    }
}

void TOF_SIMS_AnalysisWindow::spectrumLabel_toRight_buttonClicked()
{
    for (EmbeddedWorkbench* plot : vorlixList) {
        plot->moveUnselectableLabels(true);
        plot->replot();
    }
}

void TOF_SIMS_AnalysisWindow::moveHorizonCheckBoxStateChanged(int state)
{
    for (EmbeddedWorkbench* plot : vorlixList)
        if (LabelManager* labels = plot->labelManager())
            labels->setEditableTextLabelsMoveMode(state == Qt::Checked ? 0 : 1);
}

// Moves the selected editable labels of all other plots to one target plot. Each is rebuilt there:
// a new label takes over text, colour, font size and x position, gets a free height and an arrow
// to the target's own curve, and only then is the old one deleted.
void TOF_SIMS_AnalysisWindow::movetoButtonClicked()
{
    const int index = getIndexFromId(moveToIdLineEdit->text().toInt());
    if (index < 0)
        return;
    EmbeddedWorkbench* target = vorlixList.at(index);
    // A moved label points at a place on the target's first curve, so there has to be one.
    if (target->curveCount() == 0) {
        showWarning(QStringLiteral("Load spectrum before moving any label"));
        return;
    }
    QCPGraph* curve = target->firstCurve();
    LabelManager* targetLabels = target->labelManager();
    QCustomPlot* chart = target->chart();
    if (!curve || !targetLabels || !chart)
        return;
    for (EmbeddedWorkbench* plot : vorlixList) {
        LabelManager* labels = plot->labelManager();
        if (plot == target || !labels)
            continue;
        // A list of its own, so deleting labels inside the loop does not disturb the walk over it.
        const QList<TextLabel*> selected = labels->getSelectedEditableTextLabels();
        for (TextLabel* old : selected) {
            // The tracer sits on the target's curve at the key the old label pointed to; its value
            // is therefore the target's, not that of the plot the label came from.
            QCPItemTracer* tracer = createIndicatorTarget(curve, old->getIndicatorTargetTracerKey());

            TextLabel* moved = targetLabels->createTextLabel(old->getEditableText(),
                                                             QStringLiteral("editableTextLabel"));
            moved->setColor(old->getColor());
            moved->setFontSize(old->getFontSize());
            const double upper = chart->yAxis->range().upper;
            // Halfway between the curve's value and the top of the axis, counted in axis values: a
            // point at 200 under an upper end of 1000 gives 600.
            const double start = (tracer->position->value() + upper) / 2;
            moved->setCoords(old->getXPos(), start);
            // The overlap test measures the texts on the laid-out chart.
            layOut(chart);
            // The text is measured once, moved as a rectangle and placed
            // once: inside the plot, where it covers no other label when
            // there is such a place.
            const QVector<LabelExtent> others = otherLabelExtents(targetLabels, moved);
            const VerticalLabelExtent rising(moved);
            const LabelExtent here = rising.at(start);
            QCPAxis* y1 = chart->yAxis;
            const QRect rect = chart->axisRect()->rect();
            // The two bounds are the y values at which the text just touches the bottom and the
            // top of the axis rectangle, found in pixels, which grow downwards. With the start at
            // pixel 100, a text from 90 to 110 and a rectangle from 10 to 210, they lie at pixels
            // 200 and 20.
            const double pixel = y1->coordToPixel(start);
            const double y = Records::movedLabelY(
                start, y1->pixelToCoord(pixel + rect.bottom() - here.bottom),
                y1->pixelToCoord(pixel + rect.top() - here.top),
                [&](double at) { return coversAny(others, rising.at(at)); }, maxRaiseSteps);
            if (y != start)
                moved->setCoords(old->getXPos(), y);
            // Attached after the label has its final place. The peak's key and value are kept on
            // the label as well.
            moved->setIndicatorArrow(tracer);
            moved->peakKey = tracer->position->key();
            moved->peakValue = tracer->position->value();
            target->replot();
            // Last, because the new label reads its text, looks and position from the old one up
            // to here.
            labels->deleteLabel(old);
        }
        // A plot whose selected labels left it shows nothing selected, its
        // axes no more in the look of a selection.
        if (!selected.isEmpty())
            plot->deselectAll();
    }
}

// --- Save, restore, merge and screenshot ---

// An arrangement is named after its first spectrum, as its label files are.
QString TOF_SIMS_AnalysisWindow::proposedName() const
{
    const QStringList spectra = Records::sorted(openedFilePathList);
    if (spectra.isEmpty())
        return QStringLiteral("TOF-SIMS");
    return Records::spectrumStem(
        QFileInfo(Records::originalFilePath(spectra.first())).completeBaseName());
}

bool TOF_SIMS_AnalysisWindow::hasLabels(EmbeddedWorkbench* plot)
{
    LabelManager* labels = plot ? plot->labelManager() : nullptr;
    return labels && !labels->toJsonArray().isEmpty();
}

void TOF_SIMS_AnalysisWindow::saveButtonClicked()
{
    if (!host() || !m_plots)
        return;
    const QString fileName = host()->messages().prompts()->askSaveFileName(
        this, QStringLiteral("Save Analysis Window"),
        Records::proposedSavePath(m_restoredFrom, m_plots->dialogFolder(), proposedName()),
        QStringLiteral("Data Files (*.tsl)"), Prompter::OtherSuffix::Refused);
    // A dialog left without a name fails this test too, so nothing more is needed for that case.
    if (!fileName.contains(QLatin1String(".tsl")))
        return;
    saveAnalysisWindowData_byFileName(fileName);
}

// Saves in three stages: work out the names of everything to be written and ask before replacing,
// write all of it into a staging folder, then move the files into the save folder. An error before
// the last stage ends the save with the save folder untouched. The list file written at the end
// names the copies, not the files originally opened.
void TOF_SIMS_AnalysisWindow::saveAnalysisWindowData_byFileName(QString fileName)
{
    if (!fileName.contains(QLatin1String(".tsl")) || !m_plots)
        return;
    const QFileInfo chosen(fileName);
    // The arrangement gets a folder of its own, named after the list file: choosing /data/run.tsl
    // writes /data/run/run.tsl. baseName() stops at the first dot, so run.v2.tsl goes into
    // /data/run/ as well.
    const QString saveFolder =
        chosen.path() + QLatin1Char('/') + chosen.baseName() + QLatin1Char('/');
    QJsonObject window = toJsonObject();
    openedFilePathList = Records::sorted(openedFilePathList);

    // What this save writes, record by record, by the names the files take
    // in the save folder; records naming no plot are left out and listed once.
    struct Target
    {
        int index;
        QString source;
        QString copy;      // the copy's name
        QString encrypted; // its name once encrypted
        QString labelFile; // the label file's name, when the plot has labels
    };
    QList<Target> targets;
    QStringList skipped;
    for (const QString& record : openedFilePathList) {
        // The index is used to reach into vorlixList below, so a record passes only if it has one
        // and a plot stands at it.
        const int index = Records::indexOfRecord(record);
        if (!Records::hasIndex(record) || !isPlotIndex(index)) {
            skipped.append(record);
            continue;
        }
        const QString name = Records::originalFileName(QFileInfo(record).fileName());
        Target target{index, Records::originalFilePath(record), Records::copyName(name, index),
                      QString(), QString()};
        const QFileInfo copy(target.copy);
        // This must foretell the name that convertDataFileToTsl() gives, since the two are
        // compared after the conversion. completeBaseName() drops only the last suffix: a.b.txt
        // becomes a.b.tsl, while a name already ending in tsl stays.
        target.encrypted = copy.suffix().toLower() == QLatin1String("tsl")
                               ? target.copy
                               : copy.completeBaseName() + QStringLiteral(".tsl");
        if (hasLabels(vorlixList.at(index)))
            target.labelFile = Records::labelFileName(name, index);
        targets.append(target);
    }
    if (!skipped.isEmpty())
        showWarning(QStringLiteral("These files name no plot and are not saved:\n") +
                    skipped.join(QLatin1Char('\n')));

    // A second save under the same name replaces the first, once the user agrees.
    QStringList names;
    // Collects every name once, as two records of one file share it. The same list serves the
    // question below and the moves at the end.
    for (const Target& t : targets)
        for (const QString& name : {t.encrypted, t.labelFile})
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
    // The list file comes last, so it is also moved last, after the files it names.
    names.append(chosen.fileName());
    // Only files that this save would replace count; other files in the folder raise no question.
    const bool savedBefore = std::any_of(names.cbegin(), names.cend(), [&](const QString& name) {
        return QFileInfo::exists(saveFolder + name);
    });
    if (savedBefore) {
        const int answer = host()->messages().prompts()->message(
            QMessageBox::Question, QStringLiteral("Question"),
            chosen.baseName() + QStringLiteral(" has been saved in this folder before."),
            QStringLiteral("Replace the saved files?"), QMessageBox::Yes | QMessageBox::No,
            QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }

    // Every file is written into a folder beside the save folder first and
    // takes its place there only once all are written: a save that fails on
    // the way leaves an earlier one as it was, and files of an arrangement
    // restored from this very folder are read before any is replaced.
    const QString notSaved =
        QStringLiteral("\n\nThe arrangement is not saved; an earlier save under this name is kept.");
    // A save cut short (the program killed) left its staging folder: the
    // next save of the arrangement takes it away.
    Records::removeStaleStagingFolders(chosen.path(), chosen.baseName());
    // The object deletes the folder with whatever is left in it when it goes out of scope, so the
    // early returns below need no clean-up of their own.
    QTemporaryDir staging(Records::stagingFolderTemplate(chosen.path(), chosen.baseName()));
    if (!staging.isValid()) {
        showWarning(QStringLiteral("File cannot be saved:\n") + saveFolder + notSaved);
        return;
    }
    const QString stage = staging.path() + QLatin1Char('/');
    // One entry for each record and one for each label file, in the order of the sorted records.
    QJsonArray saved;
    for (const Target& t : targets) {
        // Two records of one file write it once.
        if (!QFileInfo::exists(stage + t.encrypted)) {
            // The recorded file as it stands: a link put in its place (or a
            // FIFO) is not followed, and its target never reaches the save.
            OpenedFile source;
            const OpenedFile::Status read =
                source.read(t.source, Records::maxSavedFileSize, RegularFile::Links::NotFollowed);
            if (read != OpenedFile::Status::Read ||
                !TextCodec::writeFile(stage + t.copy, source.bytes())) {
                const QString why = read == OpenedFile::Status::TooLarge
                                        ? QStringLiteral("\nIt is too large to open.")
                                    : source.refusedForItsKind()
                                        ? QStringLiteral("\nIt ") +
                                              RegularFile::reason(source.refusal()) +
                                              QLatin1Char('.')
                                        : QString();
                showWarning(QStringLiteral("File cannot be copied:\n") + t.source + why + notSaved);
                return;
            }
            const QString encrypted = convertDataFileToTsl(stage + t.copy);
            // The call gives back the new file's path when it worked and a text for the user when
            // it did not, so anything but the expected path is shown as the reason.
            if (encrypted != stage + t.encrypted) {
                showWarning(encrypted + notSaved);
                return;
            }
        }
        // The entry names the final place, not the staging folder, which is gone once the save
        // ends. It is added even when the file was already written for an earlier record.
        saved.append(QJsonObject{{Records::savedEntryKey(t.index, QStringLiteral("openedFile")),
                                  saveFolder + t.encrypted}});
        if (!t.labelFile.isEmpty()) {
            vorlixList.at(t.index)->exportLabels(stage + t.labelFile);
            // Whether the export worked is told by the file being there.
            if (!QFileInfo::exists(stage + t.labelFile)) {
                showWarning(QStringLiteral("File cannot be saved:\n") + saveFolder + t.labelFile +
                            notSaved);
                return;
            }
            saved.append(
                QJsonObject{{Records::savedEntryKey(t.index, QStringLiteral("labelFile")),
                             saveFolder + t.labelFile}});
        }
    }
    window.insert(QStringLiteral("savedFilePathList"), saved);
    // The window goes into the list file as an array of one. The answer is "done" on success and
    // otherwise the text to show.
    const QString written = m_plots->saveWindowList(stage + chosen.fileName(), QJsonArray{window});
    if (written != QLatin1String("done")) {
        showWarning(written + notSaved);
        return;
    }

    // mkdir() also reports failure when the folder exists already, so its result says nothing
    // here. A folder that could not be made shows up in the moves, which then fail and are listed
    // by file.
    QDir().mkdir(saveFolder);
    QStringList notMoved;
    for (const QString& name : names)
        if (!TextCodec::moveOver(stage + name, saveFolder + name))
            notMoved.append(saveFolder + name);
    if (!notMoved.isEmpty()) {
        showWarning(QStringLiteral("These files cannot be saved:\n") +
                    notMoved.join(QLatin1Char('\n')));
        return;
    }
    m_plots->tellInStatusBar(QStringLiteral("The TOF-SIMS arrangement is saved as ") + saveFolder +
                             chosen.fileName());
}

// The keys are those that loadJsonObject() reads, so both must change together. Ranges and ids are
// kept as the texts of their boxes, the x limits as numbers; the list of saved files is added by
// the save itself.
QJsonObject TOF_SIMS_AnalysisWindow::toJsonObject()
{
    return QJsonObject{
        {QStringLiteral("type"), frame()->windowTitle()},
        {QStringLiteral("vorlixListCount"), vorlixList.size()},
        {QStringLiteral("vorlixInfoList"), toVorlixInfoList()},
        {QStringLiteral("xMin"), xRangeLowerLineEdit->text()},
        {QStringLiteral("xMax"), xRangeUpperLineEdit->text()},
        {QStringLiteral("yMin"), yRangeLowerLineEdit->text()},
        {QStringLiteral("yMax"), yRangeUpperLineEdit->text()},
        {QStringLiteral("xMinLimit"), xMinLimit},
        {QStringLiteral("xMaxLimit"), xMaxLimit},
        {QStringLiteral("moveToId"), moveToIdLineEdit->text()},
        {QStringLiteral("deleteAllId"), deleteAllIdLineEdit->text()},
        {QStringLiteral("deletePlotId"), deletePlotIdLineEdit->text()},
    };
}

// One object for each plot in column order; the restore matches them by position. The y values are
// axis values here, unlike the window's yMin and yMax, which are powers of ten.
QJsonArray TOF_SIMS_AnalysisWindow::toVorlixInfoList()
{
    QJsonArray plots;
    for (EmbeddedWorkbench* plot : vorlixList)
        plots.append(QJsonObject{
            {QStringLiteral("localVorlix_xMinLimit"), plot->xMinLimit()},
            {QStringLiteral("localVorlix_xMaxLimit"), plot->xMaxLimit()},
            {QStringLiteral("localVorlix_xMin"), plot->xLower()},
            {QStringLiteral("localVorlix_xMax"), plot->xUpper()},
            {QStringLiteral("localVorlix_yMin"), plot->y1Lower()},
            {QStringLiteral("localVorlix_yMax"), plot->y1Upper()},
        });
    return plots;
}

// Restores a saved arrangement: boxes and limits, then the number of plots, then the files, then
// the ranges. The files need the plots to exist, and the ranges come after the files so that what
// opening a spectrum does to the axes does not stand. Problems are gathered on the way and shown
// in one message.
void TOF_SIMS_AnalysisWindow::loadJsonObject(QJsonObject analysisWindowObject)
{
    AnalyzeWindow::loadJsonObject(analysisWindowObject);
    const auto text = [&](const char* key) {
        return analysisWindowObject.value(QLatin1String(key)).toString();
    };
    // Kept for the next save, whose proposed path is built from it.
    m_restoredFrom = text("loadFilePath");
    xRangeLowerLineEdit->setText(text("xMin"));
    xRangeUpperLineEdit->setText(text("xMax"));
    yRangeLowerLineEdit->setText(text("yMin"));
    yRangeUpperLineEdit->setText(text("yMax"));
    moveToIdLineEdit->setText(text("moveToId"));
    deleteAllIdLineEdit->setText(text("deleteAllId"));
    deletePlotIdLineEdit->setText(text("deletePlotId"));
    xMinLimit = analysisWindowObject.value(QStringLiteral("xMinLimit")).toDouble();
    xMaxLimit = analysisWindowObject.value(QStringLiteral("xMaxLimit")).toDouble();
    // A missing limit reads as 0, which would leave no range at all; the upper x box stands in for
    // it.
    if (xMaxLimit == 0)
        xMaxLimit = xRangeUpperLineEdit->text().toDouble();

    // Each plot is a chart of its own: a count beyond the limit is refused,
    // and the plots within it are restored.
    QStringList problems;
    // A missing count reads as 0, in which case all plots are removed below.
    const int asked = analysisWindowObject.value(QStringLiteral("vorlixListCount")).toInt();
    const int n = std::min(asked, Records::maxPlotCount);
    if (asked > n)
        problems.append(QStringLiteral("The list asks for ") + QString::number(asked) +
                        QStringLiteral(" plots. ") + Records::plotLimitText() +
                        QStringLiteral(" The first ") + QString::number(n) +
                        QStringLiteral(" are restored."));
    while (vorlixList.size() < n) {
        // Adding can come to nothing, for instance when no plot is created. Without this
        // comparison the loop would then never end.
        const int before = vorlixList.size();
        addPlotButtonClicked();
        if (vorlixList.size() == before)
            break;
    }
    // Deletes from the bottom through the id box, so the plots that stay keep their indices.
    while (vorlixList.size() > n) {
        deletePlotIdLineEdit->setText(QString::number(vorlixList.size()));
        deletePlotButtonClicked();
    }

    // The files are looked up beside the list file, wherever it moved to. A
    // plot takes its spectra first; then the labels of its label file, when
    // it has one (opening a spectrum labels it with its file name, and the
    // label file holds that label already); peak lists come last. An entry
    // that names the same file for the same plot and kind as one before it
    // is taken once, and the entries past the window's limit not at all.
    const QString folder = QFileInfo(text("loadFilePath")).path();
    struct Load
    {
        EmbeddedWorkbench* plot;
        QString path;
    };
    QList<Load> taken;
    QSet<QString> takenEntries;
    QHash<QString, int> repeats;
    QStringList repeated, namingNoPlot, beyondLimit, notOpened;
    int named = 0;
    for (const QJsonValue& value :
         analysisWindowObject.value(QStringLiteral("savedFilePathList")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.isEmpty())
            continue;
        ++named;
        // An entry is an object with a single pair. Its key starts with the plot's index, then the
        // separator, then the kind of file.
        const QString key = entry.keys().first();
        const QString path = entry.value(key).toString();
        bool ok = false;
        const int index = key.split(Records::separator).first().toInt(&ok);
        if (!ok || !isPlotIndex(index)) {
            namingNoPlot.append(key + QStringLiteral(": ") + path);
            continue;
        }
        // Only the name after the last slash is used. An entry /old/run/a.tsl in a list opened
        // from /new/run/run.tsl is looked for as /new/run/a.tsl.
        const QString file =
            folder + QLatin1Char('/') + path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        const QString kind = key.mid(key.indexOf(Records::separator) + Records::separator.size());
        // Index, kind and file joined by line breaks. The message about repeats splits the id
        // again and relies on this order.
        const QString id =
            QString::number(index) + QLatin1Char('\n') + kind + QLatin1Char('\n') + file;
        if (takenEntries.contains(id)) {
            // Listed at the first repeat and merely counted after that, so each id stands in the
            // message once.
            if (repeats[id]++ == 0)
                repeated.append(id);
            continue;
        }
        // Checked after the repeats, which therefore do not use up the limit.
        if (takenEntries.size() >= Records::maxSavedFiles) {
            beyondLimit.append(key + QStringLiteral(": ") + path);
            continue;
        }
        takenEntries.insert(id);
        taken.append({vorlixList.at(index), file});
    }
    // Each file is looked at once, however many plots it is named for.
    QHash<QString, Records::SavedFileCheck> checked;
    QSet<QString> namedNotOpened;
    QList<Load> spectra, peakLists;
    // Every label file of a plot holds all of its labels: the last one is
    // read, in place of the labels its spectra brought. A plot without one
    // keeps those.
    QList<EmbeddedWorkbench*> labelled;
    QHash<EmbeddedWorkbench*, QString> labelFileOf;
    for (const Load& load : taken) {
        auto found = checked.find(load.path);
        if (found == checked.end())
            found = checked.insert(load.path, Records::checkSavedFile(load.path));
        switch (found->kind) {
        case Records::SavedFileKind::Spectrum:
            spectra.append(load);
            break;
        case Records::SavedFileKind::LabelFile:
            // The list keeps the order in which plots first got a label file, while the hash keeps
            // the last file named for each.
            if (!labelFileOf.contains(load.plot))
                labelled.append(load.plot);
            labelFileOf.insert(load.plot, load.path);
            break;
        case Records::SavedFileKind::PeakList:
            peakLists.append(load);
            break;
        case Records::SavedFileKind::Other:
            // Named once, however many plots name it.
            if (!namedNotOpened.contains(load.path)) {
                namedNotOpened.insert(load.path);
                notOpened.append(load.path + QStringLiteral(" ") + found->what);
            }
            break;
        }
    }
    // A file read through the plot's own reader once more: one changed
    // since it was looked at is still only taken as one of the three kinds.
    const auto open = [&](const QString& path, EmbeddedWorkbench* plot) {
        // An empty answer means that the file was opened; otherwise it says what was wrong and is
        // put after the path.
        const QString what = plot->openSavedFile(path);
        if (!what.isEmpty())
            notOpened.append(path + QStringLiteral(" ") + what);
    };
    // Peaks that no plot takes are said with the rest, in the one message.
    QStringList peaksLeftOut;
    m_peaksLeftOut = &peaksLeftOut;
    for (const Load& load : spectra) {
        open(load.path, load.plot);
        // Embeds the plot again after the spectrum, so that its size and look fit this window
        // whatever opening the file changed.
        initLocalVorlix(load.plot);
    }
    for (EmbeddedWorkbench* plot : labelled) {
        if (LabelManager* labels = plot->labelManager())
            labels->removeAllLabel();
        open(labelFileOf.value(plot), plot);
        initLocalVorlix(plot);
    }
    for (const Load& load : peakLists)
        open(load.path, load.plot);
    // The pointer refers to a local list and must not outlive it. Peaks placed from now on are
    // reported directly again.
    m_peaksLeftOut = nullptr;
    if (!namingNoPlot.isEmpty())
        problems.append(QStringLiteral("These saved files name no plot and are not loaded:\n") +
                        Records::listed(namingNoPlot));
    if (!repeated.isEmpty()) {
        QStringList lines;
        // The count holds the repeats alone, so one is added for the entry that was taken: a file
        // named three times has a count of 2 and reads "3 times". The plot is shown by its id,
        // index 0 as plot 1.
        for (const QString& id : repeated) {
            const QStringList parts = id.split(QLatin1Char('\n'));
            lines.append(parts.at(2) + QStringLiteral(" (plot ") +
                         QString::number(parts.at(0).toInt() + 1) + QStringLiteral(", ") +
                         parts.at(1) + QStringLiteral(", ") +
                         QString::number(repeats.value(id) + 1) + QStringLiteral(" times)"));
        }
        problems.append(
            QStringLiteral("These saved files are named more than once for the same plot; each "
                           "is loaded once:\n") +
            Records::listed(lines));
    }
    if (!beyondLimit.isEmpty())
        problems.append(QStringLiteral("The list names ") + QString::number(named) +
                        QStringLiteral(" saved files. A TOF-SIMS window loads at most ") +
                        QString::number(Records::maxSavedFiles) +
                        QStringLiteral("; these are not loaded:\n") + Records::listed(beyondLimit));
    if (!notOpened.isEmpty())
        problems.append(
            QStringLiteral("A plot opens spectra, peak lists and label files only; these are not "
                           "loaded:\n") +
            Records::listed(notOpened));
    // Appending an empty list adds nothing, so this needs no test.
    problems.append(peaksLeftOut);
    if (!problems.isEmpty())
        showWarning(problems.join(QStringLiteral("\n\n")));
    renewLocalVorlixLayout();

    // A window left without plots has no range to apply, and nothing to warn of.
    if (vorlixList.isEmpty())
        return;
    const QJsonArray plots = analysisWindowObject.value(QStringLiteral("vorlixInfoList")).toArray();
    // The entries are matched to plots by position, which holds only if there is one for each
    // restored plot. Otherwise the y boxes give one common range.
    if (plots.size() == n) {
        for (int i = 0; i < n && i < vorlixList.size(); ++i) {
            const QJsonObject p = plots.at(i).toObject();
            const auto number = [&](const char* key) {
                return p.value(QLatin1String(key)).toDouble();
            };
            EmbeddedWorkbench* plot = vorlixList.at(i);
            const double minLimit = number("localVorlix_xMinLimit");
            const double maxLimit = number("localVorlix_xMaxLimit");
            // Two zeros mean that no limits were saved for this plot; it then gets the window's
            // limits, and its x range comes from the boxes at the end.
            if (minLimit != 0 || maxLimit != 0) {
                plot->setXLimits(minLimit, maxLimit);
                plot->setXRange(number("localVorlix_xMin"), number("localVorlix_xMax"));
            } else {
                plot->setXLimits(xMinLimit, xMaxLimit);
            }
            plot->setY1Range(number("localVorlix_yMin"), number("localVorlix_yMax"));
        }
    } else {
        renewCustomPlotYRange();
    }
    // Last, because the customer edition maps the typed range through each plot's limits, which
    // have only just been set.
    renewCustomPlotXRange();
}

// Takes over all plots of another window, appended below the ones here in their order, and closes
// that window. The limit is checked before anything changes, so a refused merge leaves both
// windows as they were.
void TOF_SIMS_AnalysisWindow::mergeAnotherTOF_SIMS_AnslysisWindow(TOF_SIMS_AnalysisWindow* another)
{
    if (!another || another == this)
        return;
    if (vorlixList.size() + another->vorlixList.size() > Records::maxPlotCount) {
        showWarning(Records::plotLimitText() +
                    QStringLiteral(" The plots of a window that would pass it stay in that window."));
        return;
    }
    // Taken before the list grows: with four plots here, the other window's first plot gets index
    // 4, and its records are shifted by the same 4.
    const int offset = vorlixList.size();
    const QList<EmbeddedWorkbench*> taken = another->vorlixList;
    // List and flag are changed before the other window closes, because its destructor deletes the
    // plots it still owns.
    another->vorlixList.clear();
    another->plotsHandedOver = true;
    for (EmbeddedWorkbench* plot : taken) {
        // setParent() hides a widget, which is why each plot is shown again below.
        plot->widget()->setParent(this);
        plotColumn->insertWidget(plotColumn->indexOf(xCaptionRow), plot->widget());
        vorlixList.append(plot);
        // Spectra and peak lists opened into it later are this window's.
        adopt(plot);
        plot->widget()->show();
    }
    openedFilePathList.append(Records::shifted(another->openedFilePathList, offset));
    another->frame()->close();
    resizeButtonClicked();
}

void TOF_SIMS_AnalysisWindow::screenshotButtonClicked()
{
    if (!host() || !m_plots)
        return;
    const QString fileName = host()->messages().prompts()->askSaveFileName(
        this, QStringLiteral("Save TOF-SIMS Spectrum Screenshot"), m_plots->dialogFolder(),
        QStringLiteral("Data Files (*.png)"));
    if (fileName.isEmpty())
        return;
    m_plots->rememberDialogPath(fileName);
    // The whole plot area, the part scrolled out of view included.
    plotPanel->adjustSize();
    // grab() renders the panel itself, not what the screen shows, and the layout's size hint
    // limits the picture to the captions and plots.
    const QPixmap picture = plotPanel->grab(QRect(QPoint(0, 0), plotArea->sizeHint()));
    // The picture's format follows from the file name's suffix; a failed write is told to the
    // user.
    if (!picture.save(fileName))
        showWarning(QStringLiteral("File cannot be saved:\n") + fileName);
}
