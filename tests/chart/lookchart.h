/*
 * Sets up curve visibility, chart look and curve removal around one chart without a main window.
 * The constructor hands them pointers to plain controls held as members, and builds visibility
 * first because look and removal are given it. When a service turns to its host, the host writes
 * the request to the shared log, gives a fixed answer or ignores it. A test adds curves, calls a
 * service, then reads the chart, the controls and the log.
 */
#pragma once

// A bare chart (support/barechart.h) for the look, visibility and removal
// services: the chart with its curve store, reference lines and records,
// the form's controls they set, the window members they read and write,
// and hosts that record what the services ask.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <memory>

#include "chart/chartlook.h"
#include "chart/chartlookhost.h"
#include "chart/curveattributestore.h"
#include "chart/curveremoval.h"
#include "chart/curveremovalhost.h"
#include "chart/curvestore.h"
#include "chart/curvevisibility.h"
#include "chart/curvevisibilityhost.h"
#include "files/undoservice.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/barechart.h"
#include "support/scriptedprompter.h"

// What the services asked, in the words of their hosts, one entry a call.
struct LookChartLog
{
    // Snapshot notes from all three hosts, in the order they were pushed. They are kept apart from
    // calls, so the log does not tell whether a snapshot came before or after a redraw.
    QStringList notes;
    QStringList calls;
};

// Some requests pass without trace, so a missing entry for renewTheme(), for example, says
// nothing. Measurements are fixed numbers whatever the curve holds, such as a length of 6 and an
// average of 2.5, so that texts built from them can be foretold.
class LookChartVisibilityHost : public CurveVisibilityHost
{
public:
    explicit LookChartVisibilityHost(LookChartLog& log) : m_log(log) {}

    void redraw() override { m_log.calls << QStringLiteral("redraw"); }
    void renewTheme() override {}
    void standOutLegendCurve() override { m_log.calls << QStringLiteral("standOut"); }
    void warn(const QString& text) override { m_log.calls << QStringLiteral("warn ") + text; }
    void pushSnapshot(const QString& note) override { m_log.notes << note; }
    QCPGraph* legendCurveOrFirst() override { return nullptr; }
    // Does a real lookup, as a legend can also hold items that belong to no plottable.
    // qobject_cast passes null through, so a null item, another kind of item or a plottable that
    // is no graph gives null.
    QCPGraph* curveOfLegendItem(QCPAbstractLegendItem* item) override
    {
        auto* plottableItem = qobject_cast<QCPPlottableLegendItem*>(item);
        return plottableItem ? qobject_cast<QCPGraph*>(plottableItem->plottable()) : nullptr;
    }
    QCPItemTracer* redPoint() override { return nullptr; }
    QCPItemTracer* hoverMarker() override { return nullptr; }
    void hideRedPoint() override {}
    void leaveMathOperation() override {}
    void lineUpAxisRanges() override {}
    void lockForFreshSelection() override
    {
        m_log.calls << QStringLiteral("lockForFreshSelection");
    }
    void magnifyOnX() override { m_log.calls << QStringLiteral("magnifyOnX"); }
    void enterShiftMode() override {}
    void freeAxes() override { m_log.calls << QStringLiteral("freeAxes"); }
    void followAxisLock() override {}
    void deselectLabels() override {}
    void leaveLabelFineTuning() override {}
    QString yUnitText(QCPGraph*) override { return QStringLiteral("[c/s]"); }
    double curveLength(QCPGraph*) override { return 6; }
    double curveAverage(QCPGraph*, double, double) override { return 2.5; }
    double dotDistance(QCPGraph*, double, double) override { return 1; }
    std::optional<QString> offsetCurveFile(const QString&) override { return std::nullopt; }
    void followLegendVisibility() override {}
    void mirrorCurve(QCPGraph*, double) override {}
    void mirrorOffsetCurve(const QString&) override {}
    double largestKey(const QList<QCPGraph*>&) override { return 0; }

private:
    LookChartLog& m_log;
};

class LookChartLookHost : public ChartLookHost
{
public:
    LookChartLookHost(LookChartLog& log, ScriptedPrompter& prompter)
        : m_log(log), m_prompter(prompter)
    {
    }

    QCPAxis* thirdAxis() override { return nullptr; }
    QCPItemTracer* hoverMarker() override { return nullptr; }
    // Keeps the colours of the latest call only; the list stays empty until the look service
    // dresses the arrows.
    void dressStepArrows(const QColor& pen, const QColor& transparent) override
    {
        arrowColours = {pen, transparent};
    }
    void pushSnapshot(const QString& note) override { m_log.notes << note; }
    Prompter& prompts() override { return m_prompter; }

    QList<QColor> arrowColours;

private:
    LookChartLog& m_log;
    ScriptedPrompter& m_prompter;
};

class LookChartRemovalHost : public CurveRemovalHost
{
public:
    explicit LookChartRemovalHost(LookChartLog& log) : m_log(log) {}

    void pushSnapshot(const QString& note) override { m_log.notes << note; }
    void redraw() override {}
    QString legendCurveName() override { return QStringLiteral("No Name"); }
    void forgetClickedCurves(QCPGraph*) override {}
    void restartFileCount() override {}
    // Reads the name from the curve itself, so the service has to call this while the curve still
    // exists.
    void forgetCurveRecord(QCPGraph* curve) override
    {
        m_log.calls << QStringLiteral("forget ") + curve->name();
    }
    void forgetAllCurveRecords() override {}
    void clearChartCurves() override {}
    void leaveMathOperation() override {}
    void removeOffsetCurve(const QString&) override {}
    void removeAllOffsetCurves() override {}
    void dropCurveFromLiveLabels(const QString& name) override
    {
        m_log.calls << QStringLiteral("labels ") + name;
    }
    void clearLiveDoseLabel() override {}
    void removeSelectedLines() override {}
    void removeSelectedArrows() override {}
    void removeSelectedLabels() override {}
    void removeAllLabels() override {}
    void removeAllLines() override {}

private:
    LookChartLog& m_log;
};

struct LookChart : BareChart
{
    explicit LookChart(UserCharacter edition = cEngineer)
    {
        // A QAction cannot be checked until it is checkable, so without this a test could not
        // switch the theme on.
        darkTheme.setCheckable(true);
        xLock.setText(QStringLiteral("Lock"));
        y1Lock.setText(QStringLiteral("Lock"));
        for (QAction& action : moveActions)
            action.setCheckable(true);

        SelectionControls selection;
        selection.xLock = &xLock;
        selection.y1Lock = &y1Lock;
        for (int i = 0; i < 4; ++i)
            selection.moveActions[i] = &moveActions[i];
        selection.curveMerge = &curveMerge;
        selection.curveSplit = &curveSplit;
        selection.locked = &locked;
        CurveInfoPanel panel;
        // The place in this list is the index in panelEdits: 0 is the name, values[r][c] is at 5 +
        // 2 * r + c, so values[1][0] is at 7, and 13 is the file name. A new field changes the
        // list, the loop bound of 14 and the size of panelEdits together.
        QLineEdit** edits[] = {&panel.name,         &panel.count,        &panel.minMax,
                               &panel.maxX,         &panel.minX,         &panel.values[0][0],
                               &panel.values[0][1], &panel.values[1][0], &panel.values[1][1],
                               &panel.values[2][0], &panel.values[2][1], &panel.description,
                               &panel.average,      &panel.fileName};
        for (int i = 0; i < 14; ++i)
            *edits[i] = &panelEdits[i];
        panel.y2Badge = &y2Badge;
        panel.y1Badge = &y1Badge;
        visibility = std::make_unique<CurveVisibility>(
            plot.get(), selection, panel, edition, *curves, *attributes, *lines, *state, *undo,
            VisibilityMembers{legendClicked},
            std::make_unique<LookChartVisibilityHost>(log));
        visibility->legendDefaultTopLeft = QPointF(0.5, 0.2);
        visibility->legendDefaultBottomLeft = QPointF(0.5, 0.9);

        LookControls controls;
        controls.window = &window;
        controls.centralWidget = &window;
        controls.darkTheme = &darkTheme;
        controls.readouts[0] = &readouts[0];
        controls.readouts[1] = &readouts[1];
        auto host = std::make_unique<LookChartLookHost>(log, prompter);
        // Taken before the move below, which leaves host empty. look owns the object, so lookHost
        // is valid only as long as look is.
        lookHost = host.get();
        look = std::make_unique<ChartLook>(
            plot.get(), controls, edition, *curves, *attributes, *lines, *visibility,
            LookMembers{colorStyles},
            std::move(host));
        look->state().highLight = QPen(QColor(255, 20, 147), 1);
        removal = std::make_unique<CurveRemoval>(plot.get(), &antiNegativeBand, edition, *curves,
                                                 *lines, *state, *undo, *visibility,
                                                 std::make_unique<LookChartRemovalHost>(log));
    }

    // The colour goes into the pen and into the curve's record, since the services are given the
    // attribute store as well and the two have to agree.
    QCPGraph* addCurve(const QString& name, const QVector<double>& keys,
                       const QVector<double>& values, const QColor& colour = Qt::blue)
    {
        QCPGraph* curve = curves->addGraph();
        curve->setName(name);
        setGraphData(curve, keys, values);
        curve->setPen(QPen(colour));
        attributes->edit(curve).color = colour;
        return curve;
    }

    // A curve that has no legend item gives an invalid QColor, which equals no real colour, so a
    // comparison fails instead of following a null pointer.
    QColor legendText(QCPGraph* curve) const
    {
        QCPPlottableLegendItem* item = plot->legend->itemWithPlottable(curve);
        return item ? item->textColor() : QColor();
    }

    // The window members the services read and write by name.
    QMap<QString, QColor> colorStyles;
    // A QPointer turns null by itself when the curve it points to is deleted, which matters here
    // because the removal service deletes curves.
    QPointer<QCPGraph> legendClicked;

    // The form's controls.
    QWidget window;
    QAction darkTheme;
    QWidget readouts[2];
    QPushButton xLock;
    QPushButton y1Lock;
    QAction moveActions[4];
    QPushButton curveMerge;
    QPushButton curveSplit;
    QCheckBox locked;
    QLineEdit panelEdits[14];
    QLabel y2Badge;
    QLabel y1Badge;
    QAction antiNegativeBand;

    // Members are destroyed in reverse order: removal and look go before the visibility they were
    // given, and log and prompter outlive the hosts that hold references to them. Keep the
    // declarations in this order.
    LookChartLog log;
    ScriptedPrompter prompter;
    std::unique_ptr<CurveVisibility> visibility;
    std::unique_ptr<ChartLook> look;
    std::unique_ptr<CurveRemoval> removal;
    LookChartLookHost* lookHost = nullptr;
};
