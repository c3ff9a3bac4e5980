#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>

#include "analysis/toolwindowplacer.h"
#include "analysis/windowregistry.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "calibration/embeddedworkbench.h"
#include "calibration/tof_sims_analysiswindow.h"
#include "calibration/tofsimsrecords.h"
#include "files/datafilecipher.h"
#include "labels/label.h"
#include "labels/labelcommands.h"
#include "labels/labelextent.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "plot/chartwidget.h"
#include "plot/tessalineaxisticker.h"
#include "plot/tessalineplot.h"
#include "support/screenarea.h"
#include "support/scriptedprompter.h"
#include "support/otherentries.h"
#include "support/workbenchtest.h"

namespace {
// A spectrum of m/z 0..150 in steps of 1 with the given intensity.
QByteArray spectrum(double intensity)
{
    QByteArray text = "TOF-SIMS spectrum\r\nChannel\tm/z\tIntensity\r\n";
    for (int i = 0; i <= 150; ++i)
        text += QByteArray::number(i + 1) + '\t' + QByteArray::number(i) + '\t' +
                QByteArray::number(intensity) + "\r\n";
    return text;
}

// A peak list; its first numbered row is the one the reader passes over.
QByteArray peakList(const QList<QPair<double, QString>>& peaks)
{
    QByteArray text = "peak list\r\n1\t0\t0\t0\tstart\r\n";
    int row = 2;
    for (const auto& peak : peaks)
        text += QByteArray::number(row++) + '\t' + QByteArray::number(peak.first) + "\t0\t0\t" +
                peak.second.toUtf8() + "\r\n";
    return text;
}

// The main window behind a plot, once a file has come to it.
VorlixWorkbench* vorlix(EmbeddedWorkbench* plot)
{
    return plot->widget()->findChild<VorlixWorkbench*>(QString(), Qt::FindDirectChildrenOnly);
}

QList<TextLabel*> peakLabels(EmbeddedWorkbench* plot)
{
    return plot->labelManager()->getSelectableEditableTextLabels();
}

// The raise rule replayed with the label manager's own overlap test, which
// measures the texts where they stand: from start the label rose by 10 % a
// step while it overlapped another label of its plot, and where it stays it
// overlaps none, unless a further step would leave Y1 or the steps ran out.
// Returns the steps it rose by.
int replayRise(LabelManager* labels, TextLabel* label, double start, double upper, int maxSteps)
{
    const double x = label->getXPos(), placed = label->getYPos();
    double y = start;
    int steps = 0;
    bool lowerStepsOverlap = true;
    for (; y < placed && steps <= maxSteps; ++steps) {
        label->setCoords(x, y);
        lowerStepsOverlap = lowerStepsOverlap && labels->isLabelOverlapped_withOtherLabels(label);
        y *= 1.1;
    }
    label->setCoords(x, placed);
    if (!lowerStepsOverlap || y != placed)
        return -1;
    if (labels->isLabelOverlapped_withOtherLabels(label) && steps < maxSteps &&
        placed * 1.1 <= upper)
        return -1;
    return steps;
}

// Whether the label lies wholly inside its plot's axis rectangle.
bool insideItsPlot(QCustomPlot* chart, TextLabel* label)
{
    const QRect rect = chart->axisRect()->rect();
    const LabelExtent extent = labelExtentOf(label);
    return extent.top >= rect.top() - 0.01 && extent.bottom <= rect.bottom() + 0.01;
}

// The place "Move to" gives a label, replayed with the label manager's own
// overlap test and the text measured where it stands at every step: a
// place is one where the label lies wholly inside its plot; the label goes
// to the first place, in the order start (brought down inside the plot
// when it starts above it), 10 % higher a step, 10 % lower a step, where it
// overlaps no other label, and stays at the first when none is free.
bool placedByMoveRule(QCustomPlot* chart, LabelManager* labels, TextLabel* label, double start,
                      int maxSteps)
{
    const double x = label->getXPos(), placed = label->getYPos();
    const auto inside = [&](double y) {
        label->setCoords(x, y);
        return insideItsPlot(chart, label);
    };
    const auto free = [&](double y) {
        label->setCoords(x, y);
        return !labels->isLabelOverlapped_withOtherLabels(label);
    };
    double first = start;
    if (!inside(start)) {
        // The highest place inside: the label stands at or below it on the way down.
        first = placed;
        while (inside(first * 1.1) && first * 1.1 < start)
            first *= 1.1;
    }
    QVector<double> order{first};
    for (double up = first; order.size() <= maxSteps && inside(up * 1.1);)
        order.append(up *= 1.1);
    double y = first;
    for (int steps = 0; steps < maxSteps && inside(y / 1.1); ++steps)
        order.append(y /= 1.1);
    double expected = first;
    for (const double place : order)
        if (free(place)) {
            expected = place;
            break;
        }
    label->setCoords(x, placed);
    return inside(placed) && qAbs(placed - expected) <= 1e-9 * qAbs(expected);
}

// What the TOF-SIMS style sets on a plot's axes.
QStringList axisStyle(QCustomPlot* chart)
{
    QStringList style;
    for (QCPAxis* axis : {chart->xAxis, chart->yAxis}) {
        style << QString::number(axis->scaleType()) << axis->numberFormat()
              << QString::number(axis->numberPrecision()) << axis->label()
              << QString::number(axis->padding()) << QString::number(axis->tickLabelPadding())
              << QString::number(axis->tickLengthIn()) << QString::number(axis->tickLengthOut())
              << QString::number(axis->subTicks());
    }
    return style;
}

QString penText(const QPen& pen)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(pen.color().name(QColor::HexArgb))
        .arg(pen.widthF())
        .arg(int(pen.style()))
        .arg(int(pen.capStyle()))
        .arg(int(pen.joinStyle()));
}

QString brushText(const QBrush& brush)
{
    QString text = QString::number(int(brush.style())) + ' ' + brush.color().name(QColor::HexArgb);
    if (const QGradient* gradient = brush.gradient()) {
        if (gradient->type() == QGradient::LinearGradient) {
            const auto* linear = static_cast<const QLinearGradient*>(gradient);
            text += QStringLiteral(" %1,%2-%3,%4")
                        .arg(linear->start().x())
                        .arg(linear->start().y())
                        .arg(linear->finalStop().x())
                        .arg(linear->finalStop().y());
        }
        for (const QGradientStop& stop : gradient->stops())
            text += QStringLiteral(" %1:%2").arg(stop.first).arg(stop.second.name(QColor::HexArgb));
    }
    return text;
}

// Everything of a chart's look that draws it: every axis with its ticker,
// fonts, pens, paddings, range and grid, the backgrounds, margins, legend,
// interactions and focus.
QStringList lookOf(QCustomPlot* chart)
{
    QStringList look;
    for (QCPAxis::AxisType type :
         {QCPAxis::atBottom, QCPAxis::atLeft, QCPAxis::atTop, QCPAxis::atRight}) {
        QCPAxis* a = chart->axisRect()->axis(type);
        const QSharedPointer<QCPAxisTicker> ticker = a->ticker();
        QString tickerText = QStringLiteral("%1 %2 %3")
                                 .arg(ticker->tickCount())
                                 .arg(ticker->tickOrigin())
                                 .arg(int(ticker->tickStepStrategy()));
        if (auto* own = dynamic_cast<TessalineAxisTicker*>(ticker.data()))
            tickerText += QStringLiteral(" own %1 %2 %3 %4 %5 %6 %7")
                              .arg(own->logScale)
                              .arg(own->logBase)
                              .arg(own->autoTickStep)
                              .arg(own->tickStep)
                              .arg(own->autoSubTicks)
                              .arg(own->subTickCount)
                              .arg(own->autoTickLabels);
        look << QStringLiteral("axis %1").arg(int(type)) << QString::number(a->visible())
             << QString::number(a->scaleType()) << tickerText << QString::number(a->rangeReversed())
             << QString::number(a->ticks()) << QString::number(a->tickLabels())
             << QString::number(a->subTicks())
             << QStringLiteral("%1 %2 %3 %4")
                    .arg(a->tickLengthIn())
                    .arg(a->tickLengthOut())
                    .arg(a->subTickLengthIn())
                    .arg(a->subTickLengthOut())
             << a->tickLabelFont().toString() << a->tickLabelColor().name(QColor::HexArgb)
             << QString::number(a->tickLabelPadding()) << QString::number(a->tickLabelRotation())
             << QString::number(a->tickLabelSide()) << a->numberFormat()
             << QString::number(a->numberPrecision()) << a->label() << a->labelFont().toString()
             << a->labelColor().name(QColor::HexArgb) << QString::number(a->labelPadding())
             << QString::number(a->padding()) << QString::number(a->offset())
             << penText(a->basePen()) << penText(a->tickPen()) << penText(a->subTickPen())
             << QString::number(a->lowerEnding().style())
             << QString::number(a->upperEnding().style())
             << QStringLiteral("%1..%2").arg(a->range().lower).arg(a->range().upper)
             << QString::number(a->grid()->visible()) << QString::number(a->grid()->subGridVisible())
             << penText(a->grid()->pen()) << penText(a->grid()->subGridPen())
             << penText(a->grid()->zeroLinePen());
    }
    QCPAxisRect* rect = chart->axisRect();
    look << brushText(chart->background().isNull() ? QBrush() : QBrush(chart->background()))
         << brushText(rect->backgroundBrush()) << QString::number(int(rect->autoMargins()))
         << QStringLiteral("%1 %2 %3 %4")
                .arg(rect->minimumMargins().left())
                .arg(rect->minimumMargins().top())
                .arg(rect->minimumMargins().right())
                .arg(rect->minimumMargins().bottom())
         << QStringLiteral("%1 %2 %3 %4")
                .arg(rect->margins().left())
                .arg(rect->margins().top())
                .arg(rect->margins().right())
                .arg(rect->margins().bottom())
         << QString::number(chart->plotLayout()->margins().left())
         << QString::number(chart->legend->visible()) << QString::number(int(chart->interactions()))
         << QString::number(int(chart->focusPolicy()));
    if (auto* plot = qobject_cast<TessalinePlot*>(chart))
        look << QString::number(plot->userCharacter());
    return look;
}

// Every label of a plot, selectable or not (the file-name label is not), by its text.
QStringList allLabels(EmbeddedWorkbench* plot)
{
    QStringList out;
    for (Label* label : plot->labelManager()->getLabels())
        out.append(label->getLabelInfo());
    return out;
}

// The files of a folder and their bytes.
QMap<QString, QByteArray> filesOf(const QString& folder)
{
    QMap<QString, QByteArray> out;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            out.insert(info.fileName(), file.readAll());
    }
    return out;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A list file of one TOF-SIMS window of `plots` plots naming `entries`.
QByteArray tofList(int plots, const QJsonArray& entries)
{
    return QJsonDocument(QJsonObject{{"type", "analysisWindowList"},
                                     {"analysisWindowList",
                                      QJsonArray{QJsonObject{{"type", "TOF-SIMS Analysis Window"},
                                                             {"vorlixListCount", plots},
                                                             {"xMin", "0"},
                                                             {"xMax", "100"},
                                                             {"yMin", "0"},
                                                             {"yMax", "5"},
                                                             {"savedFilePathList", entries}}}}})
        .toJson(QJsonDocument::Compact);
}

// The files of a save folder decrypted, by name.
QMap<QString, QByteArray> decryptedFilesOf(const QString& folder)
{
    QMap<QString, QByteArray> out = filesOf(folder);
    for (QByteArray& bytes : out)
        bytes = decodeDataBytes(bytes);
    return out;
}

const QString notLoaded = QStringLiteral(
    "A plot opens spectra, peak lists and label files only; these are not loaded:\n");

QStringList texts(const QList<TextLabel*>& labels)
{
    QStringList out;
    for (TextLabel* label : labels)
        out.append(label->getEditableText());
    return out;
}
} // namespace

class TestTofSimsWindow : public WorkbenchTest
{
    Q_OBJECT

    TOF_SIMS_AnalysisWindow* open()
    {
        return m_wb->window->on_actionTOF_SIMS_AnalysisWindow_triggered();
    }
    ScriptedPrompter* prompter() { return m_wb->prompter; }
    QString lastMessage()
    {
        return prompter()->messageCount() ? prompter()->lastMessage().text : QString();
    }
    static void type(QLineEdit* box, const QString& text)
    {
        box->setText(text);
        emit box->editingFinished();
    }
    // Opens a spectrum file into the plot, as a drop on it would.
    QString openSpectrum(TOF_SIMS_AnalysisWindow* w, int index, const QString& name,
                         double intensity = 100)
    {
        const QString path = m_env->writeFile(QStringLiteral("data/") + name, spectrum(intensity));
        w->loadFileToLocalVorlix(path, w->vorlixList.at(index));
        return path;
    }
    // The fixed sizes of the plots, top to bottom.
    static QVector<QSize> sizes(TOF_SIMS_AnalysisWindow* w)
    {
        QVector<QSize> out;
        for (EmbeddedWorkbench* plot : w->vorlixList)
            out.append(plot->widget()->maximumSize());
        return out;
    }
    // The charts' sizes: a chart fills its plot, or its tick labels are cut.
    static QVector<QSize> chartSizes(TOF_SIMS_AnalysisWindow* w)
    {
        QVector<QSize> out;
        for (EmbeddedWorkbench* plot : w->vorlixList)
            out.append(plot->chart()->size());
        return out;
    }
    // Each plot right under the one above, the x caption under the last
    // one at its own height, and nothing under the caption.
    static bool columnIsTight(TOF_SIMS_AnalysisWindow* w)
    {
        int top = 0;
        for (EmbeddedWorkbench* plot : w->vorlixList) {
            if (plot->widget()->geometry().top() != top) {
                qWarning() << "plot at" << plot->widget()->geometry() << "not at" << top;
                return false;
            }
            top += plot->widget()->height();
        }
        const QRect caption = w->xCaptionRow->geometry();
        if (caption.top() != top || caption.height() != w->xCaptionRow->sizeHint().height() ||
            caption.bottom() != w->plotPanel->rect().bottom()) {
            qWarning() << "caption at" << caption << "in" << w->plotPanel->rect();
            return false;
        }
        return true;
    }
    static QVector<QSize> column(int n, int height)
    {
        return QVector<QSize>(n, QSize(800, height));
    }
    // Closes the window as its close box does, and lets it go.
    static void closeWindow(TOF_SIMS_AnalysisWindow* w)
    {
        w->frame()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens a saved list file through the main window: the TOF-SIMS window it restores.
    TOF_SIMS_AnalysisWindow* restore(const QString& listFile)
    {
        m_wb->window->openPaths({listFile});
        const auto& windows = m_wb->window->windows()->all<TOF_SIMS_AnalysisWindow>();
        return windows.isEmpty() ? nullptr : windows.last();
    }

    // Three plots showing m/z 0..50, 50..100 and 100..150 of spectra with a
    // point every 0.1.
    TOF_SIMS_AnalysisWindow* crowdedSpectra()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        while (w->vorlixList.size() > 3) {
            w->deletePlotIdLineEdit->setText(QString::number(w->vorlixList.size()));
            w->deletePlotButtonClicked();
        }
        for (int i = 0; i < 3; ++i) {
            QByteArray text = "TOF-SIMS spectrum\r\nChannel\tm/z\tIntensity\r\n";
            for (int k = 0; k <= 1500; ++k)
                text += QByteArray::number(k + 1) + '\t' + QByteArray::number(k / 10.0) + '\t' +
                        QByteArray::number(100 + 40 * ((k * 7 + i * 3) % 23)) + "\r\n";
            const QString path =
                m_env->writeFile(QStringLiteral("data/S%1-spectrum.txt").arg(i), text);
            w->loadFileToLocalVorlix(path, w->vorlixList.at(i));
            w->vorlixList.at(i)->setXRange(50 * i, 50 * (i + 1));
        }
        return w;
    }
    static QString placement(int plot, TextLabel* label)
    {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(plot)
            .arg(label->getEditableText())
            .arg(label->getXPos(), 0, 'g', 17)
            .arg(label->getYPos(), 0, 'g', 17);
    }
    // The placement rule of a peak list, one peak after the other, with the
    // label manager's own overlap test, which measures every text where it
    // stands: from the plot it is offered to down, a peak goes to the first
    // plot whose x range shows it and where its label, started halfway
    // between its peak and the top of Y1, rising by 10 % a step while it
    // overlaps another label, stays below the top of Y1 / 1.3 (the last
    // plot takes it wherever it stays). Returns the placed labels as the
    // test lists them, and the steps they rose by.
    static QStringList replayPlacement(TOF_SIMS_AnalysisWindow* w, QJsonArray peaks, int* rose)
    {
        QStringList out;
        for (int i = 0; i < w->vorlixList.size(); ++i) {
            EmbeddedWorkbench* plot = w->vorlixList.at(i);
            const bool enforce = i == w->vorlixList.size() - 1;
            QCustomPlot* chart = plot->chart();
            LabelManager* labels = plot->labelManager();
            chart->replot();
            QJsonArray left;
            for (const QJsonValue& value : peaks) {
                const QJsonObject peak = value.toObject();
                QCPItemTracer* tracer = createIndicatorTarget(
                    plot->firstCurve(), peak.value("centerMassXPos").toDouble());
                const double kx = tracer->position->key(), vy = tracer->position->value();
                if (!chart->xAxis->range().contains(kx)) {
                    chart->removeItem(tracer);
                    left.append(peak);
                    continue;
                }
                TextLabel* label = labels->createTextLabel(peak.value("assignment").toString(),
                                                           QStringLiteral("editableTextLabel"));
                label->setColor(Qt::black);
                label->setFontSize(10);
                const double upper = chart->yAxis->range().upper;
                double y = (vy + upper) * 0.5;
                label->setCoords(kx, y);
                bool stays = true;
                int steps = 0;
                for (; steps < LabelCommands::maxRaiseSteps && y > 0 &&
                       labels->isLabelOverlapped_withOtherLabels(label);
                     ++steps) {
                    const double raised = y * 1.1;
                    if (!enforce && raised >= upper / 1.3) {
                        stays = false;
                        break;
                    }
                    if (raised > upper)
                        break;
                    y = raised;
                    label->setCoords(kx, y);
                }
                if (!stays) {
                    labels->deleteLabel(label);
                    chart->removeItem(tracer);
                    left.append(peak);
                    continue;
                }
                label->setIndicatorArrow(tracer);
                *rose += label->getYPos() != (vy + upper) * 0.5;
                out.append(placement(i, label));
            }
            peaks = left;
        }
        return out;
    }

private slots:
    void newWindowHasSixCompactPlots()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        QCOMPARE(w->vorlixList.size(), 6);
        QCOMPARE(sizes(w), column(6, 100));
        QCOMPARE(w->xRangeLowerLineEdit->text(), QStringLiteral("0"));
        QCOMPARE(w->xRangeUpperLineEdit->text(), QStringLiteral("100"));
        QCOMPARE(w->yRangeLowerLineEdit->text(), QStringLiteral("0"));
        QCOMPARE(w->yRangeUpperLineEdit->text(), QStringLiteral("5"));
        QCOMPARE(w->autoRangeYRatioLineEdit->text(), QStringLiteral("0.85"));
        QVERIFY(!w->singlePlotIdLineEdit->isEnabled());
        for (EmbeddedWorkbench* plot : w->vorlixList) {
            QCOMPARE(plot->widget()->parentWidget() != nullptr, true);
            QCOMPARE(plot->y1Lower(), 1.0);
            QCOMPARE(plot->y1Upper(), 100000.0);
            // The customer edition's plots cannot be dragged or zoomed.
            QVERIFY(!plot->chart()->interactions().testFlag(QCP::iRangeDrag));
            QVERIFY(!plot->chart()->interactions().testFlag(QCP::iRangeZoom));
        }
        // The customer edition hides the label deletions.
        QVERIFY(w->deleteLabelButton->isHidden());
        QCOMPARE(w->xMaxLimit, 100.0);
    }

    // A plot that holds nothing yet is a bare chart; the first file opened
    // into it builds its main window, which shows the same chart: the same
    // look, pixels, ranges, tick labels and sizes, in every edition.
    void anEmptyPlotLooksAsAPlotOfAMainWindow_data()
    {
        QTest::addColumn<int>("edition");
        // The developer edition's main window keeps no labels.
        QTest::addColumn<bool>("labels");
        QTest::newRow("customer") << int(cCustomer) << true;
        QTest::newRow("manager") << int(cManager) << true;
        QTest::newRow("engineer") << int(cEngineer) << true;
        QTest::newRow("developer") << int(cDeveloper) << false;
    }
    void anEmptyPlotLooksAsAPlotOfAMainWindow()
    {
        QFETCH(int, edition);
        QFETCH(bool, labels);
        TestWorkbench other(static_cast<UserCharacter>(edition));
        TestWorkbench& wb = edition == cCustomer ? *m_wb : other;
        TOF_SIMS_AnalysisWindow* w = wb->on_actionTOF_SIMS_AnalysisWindow_triggered();
        w->frame()->show();
        EmbeddedWorkbench* bare = w->vorlixList.at(0);
        EmbeddedWorkbench* built = w->vorlixList.at(1);
        QVERIFY(!vorlix(bare));
        QVERIFY(!bare->labelManager());
        built->openFile(m_env->filePath(QStringLiteral("nothing-here.txt")));
        QVERIFY(vorlix(built));
        QCOMPARE(built->labelManager() != nullptr, labels);
        QCOMPARE(wb.prompter->messageCount(), 1);
        QCOMPARE(built->chart()->parentWidget(), vorlix(built)->centralWidget());
        for (EmbeddedWorkbench* plot : {bare, built}) {
            QCOMPARE(plot->widget()->maximumSize(), QSize(800, 100));
            QCOMPARE(plot->chart()->size(), QSize(800, 100));
            QCOMPARE(axisStyle(plot->chart()), axisStyle(w->vorlixList.at(2)->chart()));
            QCOMPARE(plot->xUpper(), 100.0);
            QCOMPARE(plot->y1Upper(), 100000.0);
        }
        // The look alone: the other editions' main windows start with the
        // two lines of the anti-negative band, which a bare chart does not hold.
        QCOMPARE(bare->chart()->plottableCount(), 0);
        for (int i = 0; i < built->chart()->plottableCount(); ++i)
            built->chart()->plottable(i)->setVisible(false);
        bare->chart()->replot();
        built->chart()->replot();
        QCOMPARE(lookOf(bare->chart()), lookOf(built->chart()));
        const QImage bareShown = bare->chart()->toPixmap(800, 100).toImage();
        const QImage builtShown = built->chart()->toPixmap(800, 100).toImage();
        if (bareShown != builtShown) {
            bareShown.save(QStringLiteral("/tmp/h2-bare.png"));
            builtShown.save(QStringLiteral("/tmp/h2-built.png"));
        }
        QVERIFY(bareShown == builtShown);
    }

    // A spectrum dropped on an empty plot opens into that plot.
    void aSpectrumDroppedOnAnEmptyPlotOpensIntoIt()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        EmbeddedWorkbench* plot = w->vorlixList.at(3);
        const QString path =
            m_env->writeFile(QStringLiteral("data/D-spectrum.tsl"), encodeDataBytes(spectrum(7)));
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plot->widget(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plot->widget(), &drop);
        delete data;
        QCOMPARE(plot->curveCount(), 1);
        QCOMPARE(w->openedFilePathList,
                 QStringList{QFileInfo(path).path() + "/3___D-spectrum.tsl"});
        QCOMPARE(prompter()->messageCount(), 0);
    }

    // The open key of an empty plot opens a chosen file into that plot.
    void theOpenKeyOfAnEmptyPlotOpensIntoIt()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        w->frame()->show();
        w->frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w->frame()));
        EmbeddedWorkbench* plot = w->vorlixList.at(4);
        const QString path =
            m_env->writeFile(QStringLiteral("data/K-spectrum.tsl"), encodeDataBytes(spectrum(7)));
        prompter()->answerFiles({path});
        plot->chart()->setFocus();
        QTest::keyClick(plot->chart(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(prompter()->callsOf("openFiles").size(), 1);
        QCOMPARE(plot->curveCount(), 1);
        QCOMPARE(w->openedFilePathList,
                 QStringList{QFileInfo(path).path() + "/4___K-spectrum.tsl"});
        // From then on its main window's own key opens.
        prompter()->answerFiles({path});
        plot->chart()->setFocus();
        QTest::keyClick(plot->chart(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(prompter()->callsOf("openFiles").size(), 2);
        QCOMPARE(w->openedFilePathList.size(), 2);
    }

    void addPlot_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("newIndex");
        QTest::newRow("empty box appends") << "" << 6;
        QTest::newRow("position 1 inserts at the top") << "1" << 0;
        QTest::newRow("position 4 inserts there") << "4" << 3;
        QTest::newRow("position n + 1 appends") << "7" << 6;
        QTest::newRow("position 0 appends") << "0" << 6;
        QTest::newRow("no number appends") << "x" << 6;
    }
    void addPlot()
    {
        QFETCH(QString, position);
        QFETCH(int, newIndex);
        TOF_SIMS_AnalysisWindow* w = open();
        w->frame()->show();
        const int width = w->frame()->width();
        const QList<EmbeddedWorkbench*> before = w->vorlixList;
        w->addPlotPosLineEdit->setText(position);
        w->addPlotButtonClicked();
        QCOMPARE(sizes(w), column(7, 85));
        QCOMPARE(chartSizes(w), column(7, 85));
        // The column makes room for the new plot: no plot covers another.
        QCoreApplication::processEvents();
        QVERIFY(columnIsTight(w));
        QCOMPARE(w->frame()->width(), width);
        QVERIFY(!before.contains(w->vorlixList.at(newIndex)));
        QList<EmbeddedWorkbench*> rest = w->vorlixList;
        rest.removeAt(newIndex);
        QCOMPARE(rest, before);
        // The column shows them in the same order, the x caption last.
        QCOMPARE(w->plotColumn->indexOf(w->vorlixList.at(newIndex)->widget()), newIndex);
    }

    void recordsFollowTheirPlots()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        const QString a = openSpectrum(w, 2, QStringLiteral("A-spectrum.txt"));
        openSpectrum(w, 4, QStringLiteral("C-spectrum.txt"));
        const QString folder = QFileInfo(a).path();
        QCOMPARE(w->openedFilePathList,
                 (QStringList{folder + "/2___A-spectrum.txt", folder + "/4___C-spectrum.txt"}));
        QCOMPARE(vorlix(w->vorlixList.at(2))->getLegendCurveCount(), 1);

        // Inserting at the top moves every plot down; its records follow.
        w->addPlotPosLineEdit->setText(QStringLiteral("1"));
        w->addPlotButtonClicked();
        QCOMPARE(w->openedFilePathList,
                 (QStringList{folder + "/3___A-spectrum.txt", folder + "/5___C-spectrum.txt"}));
        // Deleting plot 2 of 7 moves the ones below it up.
        w->deletePlotIdLineEdit->setText(QStringLiteral("2"));
        w->deletePlotButtonClicked();
        QCOMPARE(sizes(w), column(6, 100));
        QCOMPARE(w->openedFilePathList,
                 (QStringList{folder + "/2___A-spectrum.txt", folder + "/4___C-spectrum.txt"}));
        // Deleting a plot with a spectrum forgets that spectrum.
        w->deletePlotIdLineEdit->setText(QStringLiteral("3"));
        w->deletePlotButtonClicked();
        QCOMPARE(w->openedFilePathList, (QStringList{folder + "/3___C-spectrum.txt"}));
        QCOMPARE(prompter()->messageCount(), 0);
    }

    void deletingPlotTwoOfSix()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        QList<EmbeddedWorkbench*> expected = w->vorlixList;
        QPointer<QWidget> second = expected.takeAt(1)->widget();
        w->deletePlotIdLineEdit->setText(QStringLiteral("2"));
        w->deletePlotButtonClicked();
        QCOMPARE(w->vorlixList, expected);
        QCOMPARE(sizes(w), column(5, 120));
        QVERIFY(second.isNull());
    }

    void badIds_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("message");
        QTest::newRow("delete 0") << "delete"
                                  << "0"
                                  << "id shold between: 1 and 6";
        QTest::newRow("delete 7") << "delete"
                                  << "7"
                                  << "id shold between: 1 and 6";
        QTest::newRow("move to 9") << "move"
                                   << "9"
                                   << "id shold between: 1 and 6";
        QTest::newRow("exchange 0") << "exchange"
                                    << "0"
                                    << "exchange pos should between 1 ~ 6";
        QTest::newRow("exchange 7") << "exchange"
                                    << "7"
                                    << "exchange pos should between 1 ~ 6";
    }
    void badIds()
    {
        QFETCH(QString, operation);
        QFETCH(QString, id);
        QFETCH(QString, message);
        TOF_SIMS_AnalysisWindow* w = open();
        const QList<EmbeddedWorkbench*> before = w->vorlixList;
        if (operation == QLatin1String("delete")) {
            w->deletePlotIdLineEdit->setText(id);
            w->deletePlotButtonClicked();
        } else if (operation == QLatin1String("move")) {
            w->moveToIdLineEdit->setText(id);
            w->movetoButtonClicked();
        } else {
            w->exchangeLineEdit1->setText(QStringLiteral("1"));
            w->exchangeLineEdit2->setText(id);
            w->exchangePlotButtonClicked();
        }
        QCOMPARE(lastMessage(), message);
        QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
        QCOMPARE(w->vorlixList, before);
    }

    void exchangingPlots_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("3 with itself") << 3 << 3;
        QTest::newRow("2 with 5") << 2 << 5;
        QTest::newRow("5 with 2") << 5 << 2;
        QTest::newRow("an empty plot with a full one") << 1 << 3;
    }
    void exchangingPlots()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        TOF_SIMS_AnalysisWindow* w = open();
        const QString path = openSpectrum(w, 2, QStringLiteral("A-spectrum.txt"));
        QList<EmbeddedWorkbench*> expected = w->vorlixList;
        expected.swapItemsAt(a - 1, b - 1);
        w->exchangeLineEdit1->setText(QString::number(a));
        w->exchangeLineEdit2->setText(QString::number(b));
        w->exchangePlotButtonClicked();
        QCOMPARE(w->vorlixList, expected);
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(w->plotColumn->indexOf(expected.at(i)->widget()), i);
        // The record follows its plot, and a side without records is no error.
        const int plotOfA = w->vorlixList.indexOf(expected.at(a == 3 ? b - 1 : b == 3 ? a - 1 : 2));
        QCOMPARE(w->openedFilePathList,
                 QStringList{QFileInfo(path).path() + "/" + QString::number(plotOfA) +
                             "___A-spectrum.txt"});
        QCOMPARE(prompter()->messageCount(), 0);
    }

    void customerXRange_data()
    {
        QTest::addColumn<QString>("xMin");
        QTest::addColumn<QString>("xMax");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("xMinBox");
        QTest::addColumn<QString>("xMaxBox");
        QTest::newRow("xMin below 0") << "-1"
                                      << "100"
                                      << "Oops! xMin should >= 0"
                                      << "0"
                                      << "100";
        QTest::newRow("xMax above 100") << "0"
                                        << "150"
                                        << "Oops! xMax should <= 100"
                                        << "0"
                                        << "100";
        // Every refused range leaves the boxes showing the range in force.
        QTest::newRow("crossed") << "60"
                                 << "20"
                                 << "Warning! xMin >= xMax "
                                 << "0"
                                 << "100";
    }
    void customerXRange()
    {
        QFETCH(QString, xMin);
        QFETCH(QString, xMax);
        QFETCH(QString, message);
        QFETCH(QString, xMinBox);
        QFETCH(QString, xMaxBox);
        TOF_SIMS_AnalysisWindow* w = open();
        w->xRangeLowerLineEdit->setText(xMin);
        type(w->xRangeUpperLineEdit, xMax);
        QCOMPARE(prompter()->messageCount(), 1);
        QCOMPARE(lastMessage(), message);
        QCOMPARE(w->xRangeLowerLineEdit->text(), xMinBox);
        QCOMPARE(w->xRangeUpperLineEdit->text(), xMaxBox);
        QCOMPARE(w->vorlixList.first()->xUpper(), 100.0);
    }

    // After a refused value the boxes show the range the plots keep, and a
    // save keeps that range too.
    void aRefusedRangeLeavesTheRangeInForce_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("XMax above the limit") << "xMax"
                                              << "150"
                                              << "Oops! xMax should <= 100";
        QTest::newRow("XMin below the limit") << "xMin"
                                              << "-5"
                                              << "Oops! xMin should >= 0";
        QTest::newRow("XMin over XMax") << "xMin"
                                        << "70"
                                        << "Warning! xMin >= xMax ";
        QTest::newRow("YMin over YMax") << "yMin"
                                        << "4"
                                        << "Warning! yMin >= yMax ";
    }
    void aRefusedRangeLeavesTheRangeInForce()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TOF_SIMS_AnalysisWindow* w = open();
        w->xRangeLowerLineEdit->setText(QStringLiteral("10"));
        type(w->xRangeUpperLineEdit, QStringLiteral("50"));
        w->yRangeLowerLineEdit->setText(QStringLiteral("1"));
        type(w->yRangeUpperLineEdit, QStringLiteral("3"));
        QCOMPARE(prompter()->messageCount(), 0);
        QLineEdit* edit = box == QLatin1String("xMax")   ? w->xRangeUpperLineEdit
                          : box == QLatin1String("xMin") ? w->xRangeLowerLineEdit
                                                         : w->yRangeLowerLineEdit;
        type(edit, typed);
        QCOMPARE(lastMessage(), message);
        const QStringList shown{w->xRangeLowerLineEdit->text(), w->xRangeUpperLineEdit->text(),
                                w->yRangeLowerLineEdit->text(), w->yRangeUpperLineEdit->text()};
        QCOMPARE(shown, (QStringList{"10", "50", "1", "3"}));
        for (EmbeddedWorkbench* plot : w->vorlixList) {
            QCOMPARE(plot->xLower(), 10.0);
            QCOMPARE(plot->xUpper(), 50.0);
            QCOMPARE(plot->y1Upper(), 1000.0);
        }
        const QJsonObject saved = w->toJsonObject();
        QCOMPARE(saved.value("xMin").toString(), QStringLiteral("10"));
        QCOMPARE(saved.value("xMax").toString(), QStringLiteral("50"));
    }

    void customerXRangeMapsIntoEachPlotsLimits()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        // A plot with a spectrum, whose main window reports the plot's limits.
        openSpectrum(w, 0, QStringLiteral("A-spectrum.txt"));
        w->vorlixList.at(0)->setXLimits(10, 110);
        w->xRangeLowerLineEdit->setText(QStringLiteral("20"));
        type(w->xRangeUpperLineEdit, QStringLiteral("50"));
        QCOMPARE(w->vorlixList.at(0)->xLower(), 30.0);
        QCOMPARE(w->vorlixList.at(0)->xUpper(), 60.0);
        // A plot without limits of its own takes the window's: the typed range.
        QCOMPARE(w->vorlixList.at(1)->xLower(), 20.0);
        QCOMPARE(w->vorlixList.at(1)->xUpper(), 50.0);
        QCOMPARE(vorlix(w->vorlixList.at(0))->getTOF_SIMS_xMinLimit(), 10.0);
        QCOMPARE(vorlix(w->vorlixList.at(0))->getTOF_SIMS_xMaxLimit(), 110.0);
        QCOMPARE(prompter()->messageCount(), 0);
    }

    void yRange()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        w->yRangeLowerLineEdit->setText(QStringLiteral("5"));
        type(w->yRangeUpperLineEdit, QStringLiteral("2"));
        QCOMPARE(lastMessage(), QStringLiteral("Warning! yMin >= yMax "));
        QCOMPARE(w->vorlixList.at(3)->y1Upper(), 100000.0);

        // One plot alone, by its id.
        w->allYScaleCheckBox->click();
        QVERIFY(w->singlePlotIdLineEdit->isEnabled());
        w->singlePlotIdLineEdit->setText(QStringLiteral("2"));
        w->yRangeLowerLineEdit->setText(QStringLiteral("1"));
        type(w->yRangeUpperLineEdit, QStringLiteral("3"));
        QCOMPARE(w->vorlixList.at(1)->y1Lower(), 10.0);
        QCOMPARE(w->vorlixList.at(1)->y1Upper(), 1000.0);
        QCOMPARE(w->vorlixList.at(0)->y1Upper(), 100000.0);
    }

    void autoY_data()
    {
        QTest::addColumn<double>("intensity");
        QTest::addColumn<QString>("yMax");
        QTest::newRow("curves below 1") << 0.5 << "0.0705811";
        QTest::newRow("tallest 850") << 850.0 << "3";
    }
    void autoY()
    {
        QFETCH(double, intensity);
        QFETCH(QString, yMax);
        TOF_SIMS_AnalysisWindow* w = open();
        openSpectrum(w, 1, QStringLiteral("A-spectrum.txt"), intensity);
        w->autoRangeY();
        QCOMPARE(w->yRangeUpperLineEdit->text(), yMax);
        QCOMPARE(w->vorlixList.at(5)->y1Upper(), std::pow(10.0, yMax.toDouble()));
    }

    // A crowded peak list spread over three plots: every label stands
    // where the rule puts it with every label measured anew at every step
    // (the plot, the text, x and y to the last digit), the peaks no plot
    // could take left out. The rule is replayed on a second window of the
    // same plots, so the pixel sizes of texts and charts, which differ from
    // machine to machine, are the same on both sides.
    void peakPlacementIsAsBefore()
    {
        const QStringList names{"C2H3", "Si",   "CH3O",   "Si4", "C6H5",
                                "O",    "SiOH", "C3H7O2", "Al",  "Na"};
        QJsonArray peaks;
        for (int p = 0; p < 70; ++p)
            peaks.append(QJsonObject{{"assignment", names.at(p % names.size())},
                                     {"centerMassXPos", 3.0 + 2.1 * p}});

        TOF_SIMS_AnalysisWindow* w = crowdedSpectra();
        QVector<int> itemsBefore;
        for (EmbeddedWorkbench* plot : w->vorlixList)
            itemsBefore.append(plot->chart()->itemCount());
        w->locatePeakAssignment_fromVorlix(peaks, w->vorlixList.first());
        // A peak passed on leaves nothing behind: each placed one has its
        // text, its arrow and the tracer on its peak.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w->vorlixList.at(i)->chart()->itemCount() - itemsBefore.at(i),
                     3 * peakLabels(w->vorlixList.at(i)).size());
        QStringList placed;
        for (int i = 0; i < 3; ++i)
            for (TextLabel* label : peakLabels(w->vorlixList.at(i)))
                placed.append(placement(i, label));

        int rose = 0;
        const QStringList before = replayPlacement(crowdedSpectra(), peaks, &rose);
        QVERIFY(rose > 0);
        QCOMPARE(placed, before);
    }

    // Peaks that no plot takes (no spectrum shows them) are named in one message.
    void peaksLeftOutAreNamed_data()
    {
        QTest::addColumn<int>("outside");
        QTest::addColumn<QString>("message");
        QTest::newRow("one") << 0
                             << "1 peak is on no plot: a plot labels the peaks that its x range "
                                "shows, once it holds a spectrum, and a crowded plot passes a peak "
                                "on to the plots below it.\nSi (m/z 75)";
        QTest::newRow("two") << 1
                             << "2 peaks are on no plot: a plot labels the peaks that its x range "
                                "shows, once it holds a spectrum, and a crowded plot passes a peak "
                                "on to the plots below it.\nSi (m/z 75)\nO (m/z 200)";
        QTest::newRow("many") << 24
                              << "25 peaks are on no plot: a plot labels the peaks that its x "
                                 "range shows, once it holds a spectrum, and a crowded plot passes "
                                 "a peak on to the plots below it.\nSi (m/z 75)\nO (m/z 200)\nO "
                                 "(m/z 201)\nO (m/z 202)\nO (m/z 203)\nO (m/z 204)\nO (m/z "
                                 "205)\nO (m/z 206)\nO (m/z 207)\nO (m/z 208)\nO (m/z 209)\nO "
                                 "(m/z 210)\nO (m/z 211)\nO (m/z 212)\nO (m/z 213)\nO (m/z "
                                 "214)\nO (m/z 215)\nO (m/z 216)\nO (m/z 217)\nO (m/z 218)\nand "
                                 "5 more";
    }
    void peaksLeftOutAreNamed()
    {
        QFETCH(int, outside);
        QFETCH(QString, message);
        TOF_SIMS_AnalysisWindow* w = open();
        while (w->vorlixList.size() > 3) {
            w->deletePlotIdLineEdit->setText(QString::number(w->vorlixList.size()));
            w->deletePlotButtonClicked();
        }
        openSpectrum(w, 0, QStringLiteral("A-spectrum.txt"));
        for (int i = 0; i < 3; ++i)
            w->vorlixList.at(i)->setXRange(50 * i, 50 * (i + 1));
        // Plot 2 shows m/z 50..100 but holds no spectrum; nothing shows 200 and on.
        QList<QPair<double, QString>> peaks{{20, "C2H3"}, {75, "Si"}};
        for (int k = 0; k < outside; ++k)
            peaks.append({200.0 + k, "O"});
        const QString list =
            m_env->writeFile(QStringLiteral("data/P-peak list.txt"), peakList(peaks));
        w->loadFileToLocalVorlix(list, w->vorlixList.at(0));
        QCOMPARE(texts(peakLabels(w->vorlixList.at(0))), QStringList{"C2H3"});
        QCOMPARE(prompter()->messageCount(), 1);
        QCOMPARE(lastMessage(), message);
        QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    }

    void peaksSpreadOverThePlots()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        w->deletePlotIdLineEdit->setText(QStringLiteral("6"));
        for (int i = 0; i < 3; ++i)
            w->deletePlotButtonClicked(), w->deletePlotIdLineEdit->setText(QString::number(5 - i));
        QCOMPARE(w->vorlixList.size(), 3);
        for (int i = 0; i < 3; ++i) {
            openSpectrum(w, i, QStringLiteral("S%1-spectrum.txt").arg(i));
            w->vorlixList.at(i)->setXRange(50 * i, 50 * (i + 1));
        }
        const QString list = m_env->writeFile(
            QStringLiteral("data/P-peak list.txt"),
            peakList({{75, QStringLiteral("C2H3")}, {120, QStringLiteral("Si4")}}));
        w->loadFileToLocalVorlix(list, w->vorlixList.at(0));
        QCOMPARE(texts(peakLabels(w->vorlixList.at(0))), QStringList());
        QCOMPARE(peakLabels(w->vorlixList.at(1)).size(), 1);
        QCOMPARE(peakLabels(w->vorlixList.at(1)).first()->getXPos(), 75.0);
        QCOMPARE(peakLabels(w->vorlixList.at(2)).size(), 1);
        QCOMPARE(peakLabels(w->vorlixList.at(2)).first()->getXPos(), 120.0);
        // A peak list is no spectrum: it is not recorded.
        QCOMPARE(w->openedFilePathList.size(), 3);

        // "Move to": the peak label of plot 2 goes to plot 3, on its curve.
        peakLabels(w->vorlixList.at(1)).first()->setSelected(true);
        w->moveToIdLineEdit->setText(QStringLiteral("3"));
        w->movetoButtonClicked();
        QCOMPARE(peakLabels(w->vorlixList.at(1)).size(), 0);
        const QList<TextLabel*> moved = peakLabels(w->vorlixList.at(2));
        QCOMPARE(moved.size(), 2);
        TextLabel* label = moved.last();
        QCOMPARE(label->getXPos(), 75.0);
        QVERIFY(label->getIndicatorTargetTracer());
        QCOMPARE(label->getIndicatorTargetTracerKey(), 75.0);
        // Raised while it overlapped, but never above the top of Y1.
        QVERIFY(label->getYPos() <= w->vorlixList.at(2)->y1Upper());
        QVERIFY(label->getYPos() >= (100 + w->vorlixList.at(2)->y1Upper()) / 2);
        QCOMPARE(prompter()->messageCount(), 0);
    }

    // Crowded peaks: each label rises exactly as far as the overlap rule
    // takes it, with the texts measured at every step.
    void peakLabelsRiseByTheOverlapRule_data()
    {
        QTest::addColumn<int>("plots");
        QTest::addColumn<double>("spacing");
        QTest::newRow("6 plots, a peak per m/z") << 6 << 1.0;
        QTest::newRow("6 plots, peaks 2.5 apart") << 6 << 2.5;
        QTest::newRow("2 tall plots, a peak per m/z") << 2 << 1.0;
    }
    void peakLabelsRiseByTheOverlapRule()
    {
        QFETCH(int, plots);
        QFETCH(double, spacing);
        TOF_SIMS_AnalysisWindow* w = open();
        while (w->vorlixList.size() > plots) {
            w->deletePlotIdLineEdit->setText(QString::number(w->vorlixList.size()));
            w->deletePlotButtonClicked();
        }
        openSpectrum(w, 0, QStringLiteral("A-spectrum.txt"));
        openSpectrum(w, 1, QStringLiteral("B-spectrum.txt"), 1000);
        EmbeddedWorkbench* first = w->vorlixList.at(0);
        EmbeddedWorkbench* second = w->vorlixList.at(1);
        const QStringList names{"C2H3", "Si", "CH3O", "Si4", "C6H5", "O", "SiOH", "C3H7O2"};
        int rose = 0;
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(first->locatePeakAssignment(names.at(i), 40 + spacing * i, true),
                     QStringLiteral("done"));
            TextLabel* label = peakLabels(first).last();
            const double upper = first->y1Upper();
            const int steps =
                replayRise(first->labelManager(), label, (label->peakValue + upper) * 0.5, upper,
                           LabelCommands::maxRaiseSteps);
            QVERIFY2(steps >= 0, qPrintable(names.at(i)));
            rose += steps;
        }
        QVERIFY(rose > 0);

        // "Move to" places each label it brings by its rule, over the labels
        // already there and inside the plot.
        QCOMPARE(second->locatePeakAssignment(QStringLiteral("Al"), 43, true),
                 QStringLiteral("done"));
        rose = 0;
        for (TextLabel* old : peakLabels(first)) {
            old->setSelected(true);
            w->moveToIdLineEdit->setText(QStringLiteral("2"));
            w->movetoButtonClicked();
            TextLabel* label = peakLabels(second).last();
            QCOMPARE(label->getEditableText(), names.at(peakLabels(second).size() - 2));
            const double start = (label->peakValue + second->y1Upper()) / 2;
            QVERIFY2(placedByMoveRule(second->chart(), second->labelManager(), label, start,
                                      TOF_SIMS_AnalysisWindow::maxRaiseSteps),
                     qPrintable(label->getEditableText()));
            rose += label->getYPos() != start;
        }
        QVERIFY(rose > 0);
        QCOMPARE(peakLabels(first).size(), 0);
        QCOMPARE(prompter()->messageCount(), 0);
    }

    void moveToAPlotWithoutSpectrum()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        w->moveToIdLineEdit->setText(QStringLiteral("2"));
        w->movetoButtonClicked();
        QCOMPARE(lastMessage(), QStringLiteral("Load spectrum before moving any label"));
    }

    void saveAndRestore()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        const QString a = openSpectrum(w, 2, QStringLiteral("A-spectrum.txt"));
        openSpectrum(w, 0, QStringLiteral("B_spectrum.txt"));
        TextLabel* label = w->vorlixList.at(2)->labelManager()->createTextLabel(
            QStringLiteral("H2O"), QStringLiteral("editableTextLabel"));
        label->setCoords(40, 1000);
        w->vorlixList.at(2)->setXLimits(10, 110);
        w->yRangeUpperLineEdit->setText(QStringLiteral("4"));
        const QString out = m_env->filePath(QStringLiteral("out"));
        QDir().mkpath(out);

        w->saveAnalysisWindowData_byFileName(out + "/run1.tsl");
        const QString folder = out + "/run1/";
        QVERIFY(QFileInfo::exists(folder + "A-spectrum2.tsl"));
        QVERIFY(!QFileInfo::exists(folder + "A-spectrum2.txt"));
        QVERIFY(QFileInfo::exists(folder + "B_spectrum0.tsl"));
        QVERIFY(QFileInfo::exists(folder + "A-label2.tsl"));
        QVERIFY(QFileInfo::exists(folder + "B_spectrum.txt-label0.tsl")); // its file-name label
        QVERIFY(!QFileInfo::exists(out + "/run1.tsl"));
        QFile listFile(folder + "run1.tsl");
        QVERIFY(listFile.open(QIODevice::ReadOnly));
        const QByteArray encrypted = listFile.readAll();
        QVERIFY(!encrypted.contains("vorlixListCount"));
        const QJsonObject document = QJsonDocument::fromJson(decodeDataBytes(encrypted)).object();
        const QJsonObject saved = document.value("analysisWindowList").toArray().first().toObject();
        QCOMPARE(saved.value("type").toString(), QStringLiteral("TOF-SIMS Analysis Window"));
        QCOMPARE(saved.value("vorlixListCount").toInt(), 6);
        QStringList keys;
        for (const QJsonValue& entry : saved.value("savedFilePathList").toArray())
            keys.append(entry.toObject().keys());
        QCOMPARE(keys, (QStringList{"2___openedFile", "2___labelFile", "0___openedFile",
                                    "0___labelFile"}));

        // A second save under the same name asks once and replaces.
        prompter()->answerButton(QMessageBox::Yes);
        w->saveAnalysisWindowData_byFileName(out + "/run1.tsl");
        QCOMPARE(prompter()->messageCount(), 1);
        QCOMPARE(prompter()->lastMessage().kind, QStringLiteral("message"));
        QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Question"));
        QVERIFY(QFileInfo::exists(folder + "A-spectrum2.tsl"));

        // Restored from a moved folder, through the main window's open.
        QVERIFY(QDir().rename(folder, out + "/moved"));
        QFile::remove(a);
        w->frame()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_wb->window->openPaths({out + "/moved/run1.tsl"});
        QCOMPARE(m_wb->window->windows()->all<TOF_SIMS_AnalysisWindow>().size(), 1);
        TOF_SIMS_AnalysisWindow* restored =
            m_wb->window->windows()->all<TOF_SIMS_AnalysisWindow>().first();
        QCOMPARE(restored->vorlixList.size(), 6);
        QCOMPARE(vorlix(restored->vorlixList.at(2))->getLegendCurveCount(), 1);
        QCOMPARE(vorlix(restored->vorlixList.at(0))->getLegendCurveCount(), 1);
        QCOMPARE(texts(peakLabels(restored->vorlixList.at(2))), QStringList{"H2O"});
        QCOMPARE(restored->openedFilePathList.size(), 2);
        QVERIFY(restored->openedFilePathList.first().endsWith("/moved/2___A-spectrum2.tsl"));
        QCOMPARE(restored->vorlixList.at(2)->xMinLimit(), 10.0);
        QCOMPARE(restored->yRangeUpperLineEdit->text(), QStringLiteral("4"));
        QCOMPARE(prompter()->messageCount(), 1);
    }

    // A restored arrangement reads its spectra from the save folder itself:
    // saving it again under its name keeps them, and its labels stay the
    // labels it had (the file-name label included), round after round.
    void saveAndRestoreAgainKeepsSpectraAndLabels()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        openSpectrum(w, 2, QStringLiteral("A-spectrum.txt"));
        w->vorlixList.at(2)
            ->labelManager()
            ->createTextLabel(QStringLiteral("H2O"), QStringLiteral("editableTextLabel"))
            ->setCoords(40, 1000);
        const QStringList labels = allLabels(w->vorlixList.at(2));
        QCOMPARE(labels.size(), 2);
        const QString out = m_env->filePath(QStringLiteral("x"));
        QDir().mkpath(out);
        w->saveAnalysisWindowData_byFileName(out + "/r2.tsl");
        closeWindow(w);

        for (int round = 1; round <= 3; ++round) {
            TOF_SIMS_AnalysisWindow* restored = restore(out + "/r2/r2.tsl");
            QVERIFY(restored);
            EmbeddedWorkbench* plot = restored->vorlixList.at(2);
            QCOMPARE(plot->curveCount(), 1);
            QCOMPARE(allLabels(plot), labels);
            QCOMPARE(restored->openedFilePathList.size(), 1);
            if (round < 3) {
                prompter()->answerButton(QMessageBox::Yes);
                restored->saveAnalysisWindowData_byFileName(out + "/r2.tsl");
                QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Question"));
            }
            closeWindow(restored);
        }
        QCOMPARE(entriesOf(out), QStringList{"r2"});
        QCOMPARE(entriesOf(out + "/r2"),
                 (QStringList{"A-label2.tsl", "A-spectrum2.tsl", "r2.tsl"}));
        // A spectrum saved again is a file like the others of the save.
        QCOMPARE(QFileInfo(out + "/r2/A-spectrum2.tsl").permissions(),
                 QFileInfo(out + "/r2/r2.tsl").permissions());
        QCOMPARE(prompter()->messageCount(), 2);
    }

    // A save that cannot copy a recorded spectrum (moved away since) says
    // so and leaves the earlier save byte for byte.
    void aFailedSaveKeepsTheEarlierOne()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        openSpectrum(w, 2, QStringLiteral("A-spectrum.txt"));
        const QString b = openSpectrum(w, 0, QStringLiteral("B-spectrum.txt"));
        const QString out = m_env->filePath(QStringLiteral("x"));
        QDir().mkpath(out);
        w->saveAnalysisWindowData_byFileName(out + "/r3.tsl");
        const QMap<QString, QByteArray> first = filesOf(out + "/r3");
        QCOMPARE(first.keys(), (QStringList{"A-label2.tsl", "A-spectrum2.tsl", "B-label0.tsl",
                                            "B-spectrum0.tsl", "r3.tsl"}));

        w->vorlixList.at(2)
            ->labelManager()
            ->createTextLabel(QStringLiteral("H2O"), QStringLiteral("editableTextLabel"))
            ->setCoords(40, 1000);
        QVERIFY(QFile::remove(b));
        prompter()->answerButton(QMessageBox::Yes);
        w->saveAnalysisWindowData_byFileName(out + "/r3.tsl");
        QCOMPARE(prompter()->messageCount(), 2);
        QCOMPARE(lastMessage(), QStringLiteral("File cannot be copied:\n") + b +
                                    "\n\nThe arrangement is not saved; an earlier save under "
                                    "this name is kept.");
        QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
        QCOMPARE(filesOf(out + "/r3"), first);
        QCOMPARE(entriesOf(out), QStringList{"r3"});
    }

    // A list file that names itself, or two that name each other, would
    // open a TOF-SIMS window inside a plot of the window it restores, for
    // ever: a plot's restore opens no list and no project.
    void aListFileNamingAListIsNotOpenedInAPlot_data()
    {
        QTest::addColumn<QString>("named");
        QTest::newRow("names itself") << "a.json";
        QTest::newRow("two name each other") << "b.json";
    }
    void aListFileNamingAListIsNotOpenedInAPlot()
    {
        QFETCH(QString, named);
        const auto listNaming = [](const QString& name) {
            return QJsonDocument(
                       QJsonObject{{"type", "analysisWindowList"},
                                   {"analysisWindowList",
                                    QJsonArray{QJsonObject{
                                        {"type", "TOF-SIMS Analysis Window"},
                                        {"vorlixListCount", 1},
                                        {"xMin", "0"},
                                        {"xMax", "100"},
                                        {"yMin", "0"},
                                        {"yMax", "5"},
                                        {"savedFilePathList",
                                         QJsonArray{QJsonObject{{"0___openedFile", name}}}}}}}})
                .toJson(QJsonDocument::Compact);
        };
        const QString a = m_env->writeFile(QStringLiteral("lists/a.json"), listNaming(named));
        const QString b = m_env->writeFile(QStringLiteral("lists/b.json"), listNaming("a.json"));
        TOF_SIMS_AnalysisWindow* restored = restore(a);
        QVERIFY(restored);
        QCOMPARE(m_wb->window->windows()->all<TOF_SIMS_AnalysisWindow>().size(), 1);
        QCOMPARE(restored->vorlixList.size(), 1);
        // The plot opened nothing: it built no main window that could hold a window.
        QCOMPARE(restored->vorlixList.first()->curveCount(), 0);
        QVERIFY(!vorlix(restored->vorlixList.first()) ||
                vorlix(restored->vorlixList.first())->windows()->all<TOF_SIMS_AnalysisWindow>().isEmpty());
        QCOMPARE(prompter()->messageCount(), 1);
        QCOMPARE(lastMessage(),
                 "A plot opens spectra, peak lists and label files only; these are not loaded:\n" +
                     (named == QLatin1String("a.json") ? a : b) + " is an analysis window list");
    }

    // Each plot is a chart of its own: a list asking for more plots than a
    // window holds gets that many, with the files of the plots it has.
    void aPlotCountAboveTheLimitIsRefused()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        m_env->writeFile("saved/A-spectrum2.txt", spectrum(5));
        const int limit = 48;
        const QJsonObject settings{
            {"xMin", "0"},
            {"xMax", "100"},
            {"yMin", "0"},
            {"yMax", "5"},
            {"vorlixListCount", limit + 1},
            {"loadFilePath", m_env->filePath("saved/run.tsl")},
            {"savedFilePathList",
             QJsonArray{QJsonObject{{"1___openedFile", "D:/x/A-spectrum2.txt"}}}}};
        w->loadJsonObject(settings);
        QCOMPARE(w->vorlixList.size(), limit);
        QCOMPARE(w->vorlixList.at(1)->curveCount(), 1);
        // Without a label file the plot keeps the label its spectrum brought.
        QCOMPARE(allLabels(w->vorlixList.at(1)), QStringList{"A"});
        QCOMPARE(prompter()->messageCount(), 1);
        QCOMPARE(lastMessage(),
                 QStringLiteral("The list asks for 49 plots. A TOF-SIMS window "
                                "holds at most 48 plots. The first 48 are restored."));
        // "Add Plot" keeps to the same limit.
        w->addPlotButtonClicked();
        QCOMPARE(w->vorlixList.size(), limit);
        QCOMPARE(lastMessage(), QStringLiteral("A TOF-SIMS window holds at most 48 plots."));
    }

    // A project opened into a plot brings its curves and labels, not its
    // axis look: the plot keeps the window's compact axes.
    void projectOpenedIntoAPlotKeepsTheAxisStyle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("JSON project") << "P.json" << false;
        QTest::newRow("encrypted project") << "P.tsl" << true;
    }
    void projectOpenedIntoAPlotKeepsTheAxisStyle()
    {
        QFETCH(QString, name);
        QFETCH(bool, encrypted);
        TOF_SIMS_AnalysisWindow* w = open();
        EmbeddedWorkbench* plot = w->vorlixList.at(1);
        const QStringList style = axisStyle(plot->chart());
        const QByteArray project =
            R"({"curveList": [{"color": "#0000ff", "curveData": [[1, 10], [2, 20]], "name": "B-1",
            "type": "curve", "valueAxis": "yAxis1", "visible": true, "xAxisRange": [0, 100],
            "yAxisRange": [1, 1000], "yAxisLabel": "Counts", "xUnit": "nm"}],
            "interfaceAttribute": {"isYAxisLogMode": true}, "labelList": [], "type": "curveList"})";
        const QString path = m_env->writeFile(QStringLiteral("data/") + name,
                                              encrypted ? encodeDataBytes(project) : project);
        w->loadFileToLocalVorlix(path, plot);
        QCOMPARE(plot->curveCount(), 1);
        QCOMPARE(axisStyle(plot->chart()), style);
        QCOMPARE(prompter()->messageCount(), 0);
    }

    // Saved peak labels come back tied to their peaks by the dotted line;
    // a free text comes back free, and so does a peak label in a plot
    // without a spectrum.
    void restoredPeakLabelsPointAtTheirPeaks()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        openSpectrum(w, 1, QStringLiteral("A-spectrum.txt"), 250);
        EmbeddedWorkbench* plot = w->vorlixList.at(1);
        QCOMPARE(plot->locatePeakAssignment(QStringLiteral("C2H3"), 40, true),
                 QStringLiteral("done"));
        plot->labelManager()
            ->createTextLabel(QStringLiteral("note"), QStringLiteral("editableTextLabel"))
            ->setCoords(70, 2000);
        const QString out = m_env->filePath(QStringLiteral("out"));
        QDir().mkpath(out);
        w->saveAnalysisWindowData_byFileName(out + "/run1.tsl");
        w->frame()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        m_wb->window->openPaths({out + "/run1/run1.tsl"});
        TOF_SIMS_AnalysisWindow* restored =
            m_wb->window->windows()->all<TOF_SIMS_AnalysisWindow>().first();
        EmbeddedWorkbench* back = restored->vorlixList.at(1);
        const QList<TextLabel*> labels = peakLabels(back);
        QCOMPARE(texts(labels), (QStringList{"C2H3", "note"}));
        TextLabel* peak = labels.first();
        QVERIFY(peak->getIndicatorArrow());
        QCOMPARE(peak->getIndicatorArrow()->pen().style(), Qt::DotLine);
        QVERIFY(peak->getIndicatorTargetTracer());
        QCOMPARE(peak->getIndicatorTargetTracer()->graph(), back->firstCurve());
        QCOMPARE(peak->getIndicatorTargetTracerKey(), 40.0);
        QCOMPARE(peak->getIndicatorTargetTracerValue(), 250.0);
        QCOMPARE(peak->peakValue, 250.0);
        QCOMPARE(peak->moveMode, 1);
        QVERIFY(!labels.last()->getIndicatorArrow());

        // The same label file opened into a plot without a spectrum.
        EmbeddedWorkbench* empty = restored->vorlixList.at(4);
        restored->loadFileToLocalVorlix(out + "/run1/A-label1.tsl", empty);
        QCOMPARE(texts(peakLabels(empty)), (QStringList{"C2H3", "note"}));
        QVERIFY(!peakLabels(empty).first()->getIndicatorArrow());
        QCOMPARE(prompter()->messageCount(), 0);
    }

    void saveUnderAnotherSuffixWritesNothing()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        openSpectrum(w, 2, QStringLiteral("A-spectrum.txt"));
        w->saveAnalysisWindowData_byFileName(m_env->filePath("run1.dat"));
        QVERIFY(!QFileInfo::exists(m_env->filePath("run1")));
        prompter()->answerFile(m_env->filePath("run2.dat"));
        w->saveButtonClicked();
        QVERIFY(!QFileInfo::exists(m_env->filePath("run2")));
        QCOMPARE(prompter()->callsOf("save").first().title, QStringLiteral("Save Analysis Window"));
    }

    void restoreBringsThePlotCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::newRow("three of six") << 3 << 200;
        // More than seven plots keep the height of seven, and scroll.
        QTest::newRow("eight") << 8 << 85;
        QTest::newRow("none when missing") << 0 << 0;
    }
    void restoreBringsThePlotCount()
    {
        QFETCH(int, count);
        QFETCH(int, height);
        TOF_SIMS_AnalysisWindow* w = open();
        const QList<EmbeddedWorkbench*> first = w->vorlixList;
        QJsonObject settings{{"xMin", "0"}, {"xMax", "100"}, {"yMin", "0"}, {"yMax", "5"}};
        if (count)
            settings.insert("vorlixListCount", count);
        w->loadJsonObject(settings);
        QCOMPARE(w->vorlixList.size(), count);
        QCOMPARE(w->vorlixList.mid(0, std::min(count, 6)), first.mid(0, std::min(count, 6)));
        if (count)
            QCOMPARE(sizes(w), column(count, height));
    }

    void restoreSkipsEntriesNamingNoPlot()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        const QString good = m_env->writeFile("saved/A-spectrum2.txt", spectrum(5));
        m_env->writeFile("saved/Z-spectrum9.txt", spectrum(5));
        const QJsonObject settings{
            {"xMin", "0"},
            {"xMax", "100"},
            {"yMin", "0"},
            {"yMax", "5"},
            {"vorlixListCount", 3},
            {"loadFilePath", m_env->filePath("saved/run.tsl")},
            {"savedFilePathList",
             QJsonArray{QJsonObject{{"9___openedFile", "D:/x/Z-spectrum9.txt"}},
                        QJsonObject{{"1___openedFile", "D:/x/A-spectrum2.txt"}},
                        QJsonObject{{"x___openedFile", "D:/x/Z-spectrum9.txt"}}}}};
        w->loadJsonObject(settings);
        QCOMPARE(vorlix(w->vorlixList.at(1))->getLegendCurveCount(), 1);
        QCOMPARE(w->openedFilePathList,
                 QStringList{QFileInfo(good).path() + "/1___A-spectrum2.txt"});
        QCOMPARE(prompter()->messageCount(), 1);
        QVERIFY(lastMessage().contains("9___openedFile"));
        QVERIFY(lastMessage().contains("x___openedFile"));
        QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    }

    void mergeTakesOverThePlots()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        QPointer<TOF_SIMS_AnalysisWindow> other = open();
        w->frame()->show();
        other->frame()->show();
        for (int i = 0; i < 4; ++i) {
            other->deletePlotIdLineEdit->setText(QStringLiteral("1"));
            other->deletePlotButtonClicked();
        }
        openSpectrum(other, 1, QStringLiteral("M-spectrum.txt"));
        const QList<EmbeddedWorkbench*> taken = other->vorlixList;
        w->mergeButtonClicked();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(other.isNull());
        QCOMPARE(m_wb->window->windows()->all<TOF_SIMS_AnalysisWindow>().size(), 1);
        QCOMPARE(w->vorlixList.size(), 8);
        QCOMPARE(w->vorlixList.mid(6), taken);
        QCOMPARE(sizes(w), column(8, 85));
        QCOMPARE(chartSizes(w), column(8, 85));
        QCoreApplication::processEvents();
        QVERIFY(columnIsTight(w));
        QCOMPARE(w->openedFilePathList.size(), 1);
        QVERIFY(w->openedFilePathList.first().endsWith("/7___M-spectrum.txt"));
        // A merged plot reports to this window from now on.
        openSpectrum(w, 6, QStringLiteral("N-spectrum.txt"));
        QCOMPARE(w->openedFilePathList.size(), 2);
        QVERIFY(w->openedFilePathList.last().endsWith("/6___N-spectrum.txt"));
    }

    // Thirteen plots after a merge, or six on a low screen: the window stays
    // inside the screen's available area with all its buttons, its plots
    // keep a readable height and the column scrolls.
    void theWindowFitsTheScreen_data()
    {
        QTest::addColumn<int>("plots");
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("13 merged plots, 1600 x 1000") << 13 << 1000 << true;
        QTest::newRow("6 plots, 1600 x 1000") << 6 << 1000 << false;
        QTest::newRow("13 merged plots, 1600 x 700") << 13 << 700 << true;
        QTest::newRow("6 plots, 1600 x 700") << 6 << 700 << true;
    }
    void theWindowFitsTheScreen()
    {
        QFETCH(int, plots);
        QFETCH(int, screenHeight);
        QFETCH(bool, scrolls);
        TOF_SIMS_AnalysisWindow* w = open();
        w->frame()->show();
        if (plots > 6) {
            TOF_SIMS_AnalysisWindow* other = open();
            other->frame()->show();
            while (other->vorlixList.size() < plots - 6)
                other->addPlotButtonClicked();
            w->mergeButtonClicked();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(w->vorlixList.size(), plots);
        const QRect screen(0, 0, 1600, screenHeight);
        w->frame()->show();
        w->fitToScreen(screen);
        QCoreApplication::processEvents();
        QWidget* frame = w->frame();
        QVERIFY2(screen.contains(frame->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                .arg(frame->width())
                                .arg(frame->height())
                                .arg(frame->x())
                                .arg(frame->y())));
        for (EmbeddedWorkbench* plot : w->vorlixList)
            QVERIFY(plot->widget()->maximumHeight() >= 85);
        QVERIFY(columnIsTight(w));
        QPushButton* save = nullptr;
        for (QPushButton* button : frame->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Save"))
                save = button;
        QVERIFY(save);
        QVERIFY(QRect(QPoint(0, 0), frame->size())
                    .contains(QRect(save->mapTo(frame, QPoint(0, 0)), save->size())));
        QCOMPARE(w->plotScroll->verticalScrollBar()->maximum() > 0, scrolls);
        // Scrolled to its end, the column shows its last plot and the x caption.
        w->plotScroll->verticalScrollBar()->setValue(w->plotScroll->verticalScrollBar()->maximum());
        QWidget* last = w->vorlixList.last()->widget();
        const QRect lastShown(last->mapTo(w->plotScroll->viewport(), QPoint(0, 0)), last->size());
        QVERIFY(w->plotScroll->viewport()->rect().contains(lastShown));
    }

    // Each TOF-SIMS window opens below the main window's bars, so that the
    // tool bar's TOF-SIMS button stays free for the next one.
    void windowsOpenClearOfTheToolBar()
    {
        VorlixWorkbench* main = m_wb->window;
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        // Lower than the screen's top, so that six plots do not fit below the bars.
        main->move(main->x(), main->screen()->availableGeometry().top() + 150);
        QTRY_VERIFY_WITH_TIMEOUT(main->geometry().top() >= 150, 10000);
        QWidget* button = main->ui->mainToolBar->widgetForAction(main->tofSimsToolBarAction);
        QVERIFY(button && button->isVisible());
        const QRect buttonOnScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        const int barsBottom = ToolWindowPlacer::barsBottom(main);
        // Two windows opened, and one restored from a list.
        const QString list = m_env->writeFile(
            QStringLiteral("lists/six.json"),
            QJsonDocument(QJsonObject{{"type", "analysisWindowList"},
                                      {"analysisWindowList",
                                       QJsonArray{QJsonObject{{"type", "TOF-SIMS Analysis Window"},
                                                              {"vorlixListCount", 6},
                                                              {"xMin", "0"},
                                                              {"xMax", "100"},
                                                              {"yMin", "0"},
                                                              {"yMax", "5"}}}}})
                .toJson(QJsonDocument::Compact));
        for (int i = 0; i < 3; ++i) {
            QWidget* frame = (i < 2 ? open() : restore(list))->frame();
            QVERIFY(QTest::qWaitForWindowExposed(frame));
            QVERIFY2(frame->frameGeometry().top() > barsBottom,
                     qPrintable(QString::number(frame->frameGeometry().top())));
            QVERIFY(!frame->frameGeometry().intersects(buttonOnScreen));
            // The test screen is 800 pixels wide, less than the plots: the
            // window fits it in height.
            QVERIFY2(frame->frameGeometry().bottom() <=
                         frame->screen()->availableGeometry().bottom(),
                     qPrintable(QString::number(frame->frameGeometry().bottom())));
        }
    }

    void screenshotHasThePlotAreasSize()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        w->addPlotButtonClicked();
        w->frame()->show();
        const QString png = m_env->filePath("shot.png");
        prompter()->answerFile(png);
        w->screenshotButtonClicked();
        QCOMPARE(prompter()->callsOf("save").first().title,
                 QStringLiteral("Save TOF-SIMS Spectrum Screenshot"));
        QImage picture(png);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), w->plotArea->sizeHint());
        QCOMPARE(m_wb->window->getSaveFilePath(), png);
    }

    // A list behind 4096 blanks, named like a spectrum, was opened by a plot
    // as a project and restored itself inside it, for ever (as did a list
    // naming it): a plot's restore reads the whole file, and opens spectra,
    // peak lists and label files alone.
    void aListNamedLikeASpectrumIsNotOpenedInAPlot_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::newRow("the list itself") << "tof-loop-spectrum.json";
        QTest::newRow("a list naming it") << "tof_list_naming_loop_spectrum.json";
    }
    void aListNamedLikeASpectrumIsNotOpenedInAPlot()
    {
        QFETCH(QString, opened);
        const QString data = QStringLiteral(TESSALINE_TEST_DATA "/");
        TOF_SIMS_AnalysisWindow* restored = restore(data + opened);
        QVERIFY(restored);
        QCOMPARE(m_wb->window->windows()->all<TOF_SIMS_AnalysisWindow>().size(), 1);
        EmbeddedWorkbench* plot = restored->vorlixList.first();
        QCOMPARE(plot->curveCount(), 0);
        QVERIFY(!vorlix(plot) || vorlix(plot)->windows()->all<TOF_SIMS_AnalysisWindow>().isEmpty());
        QCOMPARE(prompter()->messageCount(), 1);
        QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
        QCOMPARE(lastMessage(),
                 notLoaded + data + "tof-loop-spectrum.json is an analysis window list");
    }

    // Each kind of saved file, when its name stands for what no reader
    // takes: one message names it, nothing waits for a writer, nothing of
    // a claimed size or a device's endless bytes is read, no link is followed.
    void savedFilesThatAreNoRegularFilesAreNamed_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QList<QPair<QString, QString>> entries{{"openedFile", "x-spectrum0.txt"},
                                                     {"openedFile", "x-peak list0.txt"},
                                                     {"labelFile", "x-label0.tsl"}};
        const QList<QPair<QString, QString>> kinds{
            {"FIFO", "is a FIFO, not a regular file"},
            {"link to /dev/zero", "is a link, which is not followed"},
            {"link to a spectrum", "is a link, which is not followed"},
            {"folder", "is a folder, not a file"},
            {"over its limit", "is too large to open"}};
        for (const auto& e : entries)
            for (const auto& k : kinds)
                QTest::addRow("%s, %s", qPrintable(e.second), qPrintable(k.first))
                    << e.first << e.second << k.first << k.second;
    }
    void savedFilesThatAreNoRegularFilesAreNamed()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString folder = m_env->filePath("saved");
        QDir().mkpath(folder);
        QString path = folder + "/" + name;
        if (kind == QLatin1String("link to a spectrum"))
            QVERIFY(QFile::link(m_env->writeFile("elsewhere/B-spectrum.txt", spectrum(7)), path));
        else
            path = makeSpecialEntry(folder, name, kind, TofSimsRecords::maxSavedFileSize);
        const QString list =
            m_env->writeFile("saved/run.json",
                             tofList(6, QJsonArray{QJsonObject{{"0___" + entry, "D:/x/" + name}}}));
        const long before = peakKilobytes();
        TOF_SIMS_AnalysisWindow* restored = restore(list);
        QVERIFY(restored);
        QCOMPARE(restored->vorlixList.first()->curveCount(), 0);
        QCOMPARE(restored->openedFilePathList, QStringList());
        QCOMPARE(prompter()->messageCount(), 1);
        QCOMPARE(lastMessage(), notLoaded + path + " " + reason);
        QVERIFY(peakKilobytes() - before < 64 * 1024);
    }

    // A folder from elsewhere holds a link and a FIFO beside its list
    // file: the arrangement opens with its real spectrum and one message,
    // and its next save holds the real spectrum alone, not the link's target.
    void aFolderWithALinkAndAFifoOpensAndSavesItsRealSpectraOnly()
    {
        const QString secret = m_env->writeFile("private/secret-spectrum.txt", spectrum(777));
        const QString folder = m_env->filePath("brought");
        m_env->writeFile("brought/A-spectrum0.txt", spectrum(5));
        QVERIFY(QFile::link(secret, folder + "/key-spectrum.txt"));
        makeSpecialEntry(folder, "pipe-spectrum.txt", "FIFO", 0);
        makeSpecialEntry(folder, "zero-spectrum.txt", "link to /dev/zero", 0);
        const QString list = m_env->writeFile(
            "brought/brought.json",
            tofList(6, QJsonArray{QJsonObject{{"0___openedFile", "A-spectrum0.txt"}},
                                  QJsonObject{{"1___openedFile", "key-spectrum.txt"}},
                                  QJsonObject{{"2___openedFile", "pipe-spectrum.txt"}},
                                  QJsonObject{{"3___openedFile", "zero-spectrum.txt"}}}));
        TOF_SIMS_AnalysisWindow* restored = restore(list);
        QVERIFY(restored);
        QCOMPARE(restored->vorlixList.at(0)->curveCount(), 1);
        for (int i = 1; i < 4; ++i)
            QCOMPARE(restored->vorlixList.at(i)->curveCount(), 0);
        QCOMPARE(prompter()->messageCount(), 1);
        QCOMPARE(lastMessage(), notLoaded + folder +
                                    "/key-spectrum.txt is a link, which is not followed\n" +
                                    folder + "/pipe-spectrum.txt is a FIFO, not a regular file\n" +
                                    folder + "/zero-spectrum.txt is a link, which is not followed");
        QCOMPARE(restored->openedFilePathList, QStringList{folder + "/0___A-spectrum0.txt"});

        const QString out = m_env->filePath("out");
        QDir().mkpath(out);
        restored->saveAnalysisWindowData_byFileName(out + "/again.tsl");
        QCOMPARE(entriesOf(out), QStringList{"again"});
        const QMap<QString, QByteArray> saved = decryptedFilesOf(out + "/again");
        QCOMPARE(saved.keys(), (QStringList{"A-label0.tsl", "A-spectrum00.tsl", "again.tsl"}));
        QVERIFY(saved.value("A-spectrum00.tsl").startsWith(spectrum(5)));
        for (const QByteArray& bytes : saved) {
            QVERIFY(!bytes.contains("\t777\r\n"));
            QVERIFY(!bytes.contains("key-spectrum"));
        }
        QCOMPARE(prompter()->messageCount(), 1);
    }

    // A spectrum replaced by a link after it was opened: the save copies
    // nothing through it, says so, and writes nothing.
    void aSaveNeverCopiesALinksTarget()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        const QString a = openSpectrum(w, 0, QStringLiteral("A-spectrum.txt"));
        QVERIFY(QFile::remove(a));
        QVERIFY(QFile::link(m_env->writeFile("private/secret.txt", "secret"), a));
        const QString out = m_env->filePath("out");
        QDir().mkpath(out);
        w->saveAnalysisWindowData_byFileName(out + "/r.tsl");
        QCOMPARE(prompter()->messageCount(), 1);
        QCOMPARE(lastMessage(), "File cannot be copied:\n" + a +
                                    "\nIt is a link, which is not followed.\n\nThe arrangement "
                                    "is not saved; an earlier save under this name is kept.");
        QCOMPARE(entriesOf(out), QStringList());
    }

    // One spectrum named 2,000 times for one plot is loaded once, and the
    // repeats are named once.
    void aSpectrumNamed2000TimesIsLoadedOnce()
    {
        const QString folder =
            QStringLiteral(TESSALINE_TEST_DATA "/tof_one_spectrum_named_2000_times");
        TOF_SIMS_AnalysisWindow* restored = restore(folder + "/one_spectrum_named_2000_times.json");
        QVERIFY(restored);
        QCOMPARE(restored->vorlixList.first()->curveCount(), 1);
        QCOMPARE(restored->openedFilePathList, QStringList{folder + "/0___A-spectrum0.txt"});
        QCOMPARE(prompter()->messageCount(), 1);
        QCOMPARE(lastMessage(), "These saved files are named more than once for the same plot; "
                                "each is loaded once:\n" +
                                    folder + "/A-spectrum0.txt (plot 1, openedFile, 2000 times)");
    }

    // Entries past the window's limit are not looked at, and named with
    // the rest in the one message.
    void savedFilesPastTheLimitAreLeftOut()
    {
        m_env->writeFile("saved/A-spectrum0.txt", spectrum(5));
        QJsonArray entries{QJsonObject{{"0___openedFile", "A-spectrum0.txt"}}};
        for (int i = 1; i <= TofSimsRecords::maxSavedFiles; ++i)
            entries.append(
                QJsonObject{{"1___openedFile", QStringLiteral("M%1-spectrum.txt").arg(i)}});
        TOF_SIMS_AnalysisWindow* restored =
            restore(m_env->writeFile("saved/run.json", tofList(6, entries)));
        QVERIFY(restored);
        QCOMPARE(restored->vorlixList.first()->curveCount(), 1);
        QCOMPARE(prompter()->messageCount(), 1);
        const QString folder = m_env->filePath("saved");
        QString missing;
        for (int i = 1; i <= 20; ++i)
            missing += folder + QStringLiteral("/M%1-spectrum.txt does not exist\n").arg(i);
        QCOMPARE(lastMessage(),
                 "The list names 1001 saved files. A TOF-SIMS window loads at most 1000; these "
                 "are not loaded:\n1___openedFile: M1000-spectrum.txt\n\n" +
                     notLoaded + missing + "and 979 more");
    }

    // A save killed on the way leaves its staging folder: the next save of
    // that arrangement removes it, and nothing else.
    void aSaveRemovesTheStagingFoldersOfSavesCutShort()
    {
        const QString out = m_env->filePath("out");
        m_env->writeFile("out/run1-saving-Ab12Cd/A-spectrum2.tsl", "x");
        m_env->writeFile("out/run1-saving-Ab12Cd/run1.tsl", "x");
        // A folder inside: not what a save stages.
        m_env->writeFile("out/run1-saving-Zz9Yy8/inner/kept.txt", "x");
        // Another arrangement's, and a name of another pattern.
        m_env->writeFile("out/run2-saving-Qq1Ww2/run2.tsl", "x");
        m_env->writeFile("out/run1-saving-notours/x.txt", "x");
        // A link named like one, to a folder elsewhere.
        const QString precious = m_env->writeFile("elsewhere/precious.txt", "keep");
        QVERIFY(QFile::link(QFileInfo(precious).path(), out + "/run1-saving-Lk1234"));
        TOF_SIMS_AnalysisWindow* w = open();
        openSpectrum(w, 2, QStringLiteral("A-spectrum.txt"));
        w->saveAnalysisWindowData_byFileName(out + "/run1.tsl");
        QCOMPARE(entriesOf(out), (QStringList{"run1", "run1-saving-Lk1234", "run1-saving-notours",
                                              "run1-saving-Zz9Yy8", "run2-saving-Qq1Ww2"}));
        QCOMPARE(entriesOf(out + "/run1"),
                 (QStringList{"A-label2.tsl", "A-spectrum2.tsl", "run1.tsl"}));
        QVERIFY(QFileInfo::exists(precious));
        QVERIFY(QFileInfo::exists(out + "/run1-saving-Zz9Yy8/inner/kept.txt"));
        QCOMPARE(prompter()->messageCount(), 0);
    }

    // "Move to" onto a plot whose label stands where the moved one would
    // go, above a tall peak: the label comes inside the plot, over no
    // other label, and the plot it left shows nothing selected.
    void moveToPlacesTheLabelInsideItsPlot()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        w->frame()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w->frame()));
        for (int i = 0; i < 2; ++i) {
            QByteArray text = "TOF-SIMS spectrum\r\nChannel\tm/z\tIntensity\r\n";
            for (int k = 0; k <= 1000; ++k)
                text += QByteArray::number(k + 1) + '\t' + QByteArray::number(k / 10.0) + '\t' +
                        QByteArray::number(k % 100 == 50 ? 5000 + 300 * (k / 100) : 50) + "\r\n";
            w->loadFileToLocalVorlix(
                m_env->writeFile(QStringLiteral("data/S%1-spectrum.txt").arg(i), text),
                w->vorlixList.at(i));
        }
        w->autoRangeY();
        QList<QPair<double, QString>> peaks;
        for (int k = 0; k < 10; ++k)
            peaks.append({k * 10.0 + 5, QStringLiteral("P%1").arg(k)});
        const QString list = m_env->writeFile("data/P-peak list.txt", peakList(peaks));
        EmbeddedWorkbench* source = w->vorlixList.at(0);
        EmbeddedWorkbench* target = w->vorlixList.at(1);
        w->loadFileToLocalVorlix(list, target);
        w->loadFileToLocalVorlix(list, source);
        QCOMPARE(peakLabels(source).size(), 10);
        QCOMPARE(peakLabels(target).size(), 10);

        // Picked as the user picks it: a click on its text, beside its arrow.
        TextLabel* picked = peakLabels(source).at(5);
        QCustomPlot* chart = source->chart();
        chart->replot();
        const LabelExtent extent = labelExtentOf(picked);
        QTest::mouseClick(
            chart, Qt::LeftButton, {},
            QPoint(int(chart->xAxis->coordToPixel(extent.right)) - 2, int(extent.top) + 3));
        QVERIFY(picked->isSelected());
        w->moveToIdLineEdit->setText(QStringLiteral("2"));
        w->movetoButtonClicked();

        QCOMPARE(peakLabels(source).size(), 9);
        const QList<TextLabel*> labels = peakLabels(target);
        QCOMPARE(labels.size(), 11);
        TextLabel* moved = labels.last();
        QCOMPARE(moved->getEditableText(), QStringLiteral("P5"));
        QVERIFY(insideItsPlot(target->chart(), moved));
        QVERIFY(!target->labelManager()->isLabelOverlapped_withOtherLabels(moved));
        QVERIFY(placedByMoveRule(target->chart(), target->labelManager(), moved,
                                 (moved->peakValue + target->y1Upper()) / 2,
                                 TOF_SIMS_AnalysisWindow::maxRaiseSteps));
        QCOMPARE(chart->xAxis->selectedParts(), QCPAxis::SelectableParts(QCPAxis::spNone));
        QCOMPARE(chart->yAxis->selectedParts(), QCPAxis::SelectableParts(QCPAxis::spNone));
        QCOMPARE(prompter()->messageCount(), 0);
    }

    // On a 1600 x 1000 screen the default window opens below the main
    // window's bars with its six plots whole: no scroll bar, every x axis
    // in view. The main window stands where openbox puts it.
    void sixPlotsShowEveryXAxis()
    {
        const int titleAndBorder = 30;
        const ScreenArea desktop(QRect(0, 0, 1600, 1000), QRect(0, 0, 1600, 1000));
        VorlixWorkbench* main = m_wb->window;
        main->setGeometry(8, 70, 1583, 875);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        TOF_SIMS_AnalysisWindow* w = open();
        QWidget* frame = w->frame();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QCoreApplication::processEvents();
        QVERIFY(frame->frameGeometry().top() > ToolWindowPlacer::barsBottom(main));
        // The offscreen platform frames no window: a window manager's title
        // bar and border (about 25 pixels under openbox) still fit below it.
        QVERIFY2(frame->frameGeometry().bottom() + titleAndBorder < 1000,
                 qPrintable(QString::number(frame->frameGeometry().bottom())));
        QCOMPARE(w->plotScroll->verticalScrollBar()->maximum(), 0);
        QWidget* viewport = w->plotScroll->viewport();
        for (EmbeddedWorkbench* plot : w->vorlixList) {
            QCustomPlot* chart = plot->chart();
            // The axis and its tick labels: from the axis rectangle's bottom to the chart's.
            const QRect axis(QPoint(0, chart->axisRect()->bottom()),
                             QPoint(chart->width() - 1, chart->height() - 1));
            const QRect shown(chart->mapTo(viewport, axis.topLeft()), axis.size());
            QVERIFY2(
                viewport->rect().contains(shown),
                qPrintable(QStringLiteral("%1 in %2").arg(shown.bottom()).arg(viewport->height())));
        }
    }

    // The save dialog of a reopened arrangement starts beside its folder
    // under its name, never inside it; a new window's starts from the
    // dialog folder, leaving an arrangement's folder for its parent.
    void saveProposesANameBesideTheArrangement()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        openSpectrum(w, 2, QStringLiteral("A-spectrum.txt"));
        const QString out = m_env->filePath("out");
        QDir().mkpath(out);
        w->saveAnalysisWindowData_byFileName(out + "/run1.tsl");
        closeWindow(w);
        TOF_SIMS_AnalysisWindow* restored = restore(out + "/run1/run1.tsl");
        QVERIFY(restored);
        prompter()->answerFile(QString());
        restored->saveButtonClicked();
        QCOMPARE(prompter()->callsOf("save").last().initialText, out + "/run1.tsl");

        // A new window, the dialog folder inside that arrangement's folder.
        TOF_SIMS_AnalysisWindow* fresh = open();
        m_wb->window->setSaveFilePath(out + "/run1/A-spectrum2.tsl");
        prompter()->answerFile(QString());
        fresh->saveButtonClicked();
        QCOMPARE(prompter()->callsOf("save").last().initialText, out + "/run1.tsl");

        // Elsewhere, a dialog folder without a name: the first spectrum names it.
        openSpectrum(fresh, 1, QStringLiteral("B-spectrum.txt"));
        m_wb->window->setSaveFilePath(m_env->filePath("data"));
        prompter()->answerFile(QString());
        fresh->saveButtonClicked();
        QCOMPARE(prompter()->callsOf("save").last().initialText, m_env->filePath("data/B.tsl"));
        QCOMPARE(prompter()->messageCount(), 0);
    }

    // A save says where it went, in the main window's status bar.
    void aSaveSaysWhereItWent()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        openSpectrum(w, 2, QStringLiteral("A-spectrum.txt"));
        const QString out = m_env->filePath("out");
        QDir().mkpath(out);
        prompter()->answerFile(out + "/run1.tsl");
        w->saveButtonClicked();
        QVERIFY(QFileInfo::exists(out + "/run1/run1.tsl"));
        QCOMPARE(m_wb->window->ui->statusBar->currentMessage(),
                 "The TOF-SIMS arrangement is saved as " + out + "/run1/run1.tsl");
        QCOMPARE(prompter()->messageCount(), 0);
    }

    void closingForgetsTheWindowAndItsPlots()
    {
        TOF_SIMS_AnalysisWindow* w = open();
        QPointer<QWidget> plot = w->vorlixList.first()->widget();
        w->frame()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(plot.isNull());
        QVERIFY(m_wb->window->windows()->all<TOF_SIMS_AnalysisWindow>().isEmpty());
        QCOMPARE(prompter()->messageCount(), 0);
    }
};

QTEST_MAIN(TestTofSimsWindow)
#include "tst_tofsimswindow.moc"
