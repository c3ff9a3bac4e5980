/*
 * Carries requests from labels to the main window and opens the window in which a label is edited.
 * The opening methods create a window on the heap, hand it the label and show it last, so that it
 * appears already filled. Most of them also register the new window with the main window before
 * showing it. The remaining methods pass straight through to the main window.
 */
#include "labels/workbenchlabelhost.h"

#include <QPlainTextEdit>

#include "analysis/thicknesslabelwindow.h"
#include "app/vorlixworkbench.h"
#include "labels/curveinfolabel.h"
#include "labels/textlabel.h"
#include "labels/textlabelwindow.h"
#include "statistics/junctiondepthwindow.h"
#include "statistics/rangeanalysiswindow.h"
#include "statistics/slopelabelwindow.h"
#include "statistics/tabdoseanalysiswindow.h"

void WorkbenchLabelHost::setCurrentMode_to_mCurveShift()
{
    m_vorlix->setCurrentMode_to_mCurveShift();
}

void WorkbenchLabelHost::autoSetLockState()
{
    m_vorlix->autoSetLockState();
}

QList<QCPGraph*> WorkbenchLabelHost::getGraphsByCurveNames(const QList<QString>& curveNames)
{
    return m_vorlix->getGraphsByCurveNames(curveNames);
}

// The window that made the label, in replace mode for it. The decay length
// window takes the label into its replace mode when it comes (least form):
// until then it opens on the label's curves and registers.
void WorkbenchLabelHost::openCurveInfoLabelWindow(CurveInfoLabel* label, const QList<QCPGraph*>& curves)
{
    // The type string alone decides which window opens. A type that matches no branch opens
    // nothing and gives no message.
    const QString type = label->getLabelType();
    if (type == QLatin1String("doseAnalysisLabel") || type == QLatin1String("doseStatisticsLabel")) {
        // Both dose types share this static call, which receives the window, curves and label
        // together, so creating and showing are left to it.
        TabDoseAnalysisWindow::openDoseAnalysis(m_vorlix, curves, label);
    } else if (type == QLatin1String("rangeAnalysisLabel")) {
        auto* window = new RangeAnalysisWindow(m_vorlix, curves);
        // The label is attached before the window is registered and shown, so neither step meets a
        // window without its label.
        window->setFineTuningInterface_forLabel(label);
        m_vorlix->setRangeAnalysisWindow(window);
        window->showFrame();
    } else if (type == QLatin1String("slopeAnalysisLabel")) {
        auto* window = new SlopeLabelWindow(m_vorlix, nullptr);
        m_vorlix->setSlopeLabelWindow(window);
        window->showFrame();
    }
}

void WorkbenchLabelHost::openThicknessLabelWindow(ThicknessLabel* label)
{
    auto* window = new ThicknessLabelWindow(m_vorlix, label);
    // Registration replaces nothing here by itself: the setter decides what becomes of a window
    // registered earlier.
    m_vorlix->setThicknessLabelWindow(window);
    window->showFrame();
}

void WorkbenchLabelHost::openJunctionDepthWindow(JunctionDepthLabel* label)
{
    auto* window = new JunctionDepthWindow(m_vorlix, label);
    m_vorlix->setJunctionDepthWindow(window);
    window->showFrame();
}

void WorkbenchLabelHost::openTextLabelWindow(TextLabel* label)
{
    auto* window = new TextLabelWindow(m_vorlix);
    // The text goes in before the label is attached; keep this order, since attaching may read or
    // connect to what the editor holds.
    window->setPlainText(label->getEditableText());
    window->setFineTuningInterface_forLabel(label);
    window->showFrame();
}
