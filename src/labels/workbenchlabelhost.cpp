#include "labels/workbenchlabelhost.h"

#include <QPlainTextEdit>

#include "analysis/thicknesslabelwindow.h"
#include "app/vorlixworkbench.h"
#include "labels/curveinfolabel.h"
#include "labels/textlabel.h"
#include "labels/textlabelwindow.h"
#include "statistics/doseanalysiswindow.h"
#include "statistics/dosestatisticswindow.h"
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

// The analysis windows take the label into their replace mode when they
// come (least form): until then they open on the label's curves and register.
void WorkbenchLabelHost::openCurveInfoLabelWindow(CurveInfoLabel* label, const QList<QCPGraph*>& curves)
{
    const QString type = label->getLabelType();
    if (type == QLatin1String("doseAnalysisLabel") || type == QLatin1String("doseStatisticsLabel")) {
        auto* dose = new DoseAnalysisWindow(m_vorlix, curves);
        auto* statistics = new DoseStatisticsWindow(m_vorlix);
        dose->disconnectOpenSaveWarningDialogStatus();
        statistics->disconnectOpenSaveWarningDialogStatus();
        auto* tabs = new TabDoseAnalysisWindow(m_vorlix);
        tabs->addTab(dose, QStringLiteral("Dose Label"));
        tabs->addTab(statistics, QStringLiteral("Dose Statistics"));
        m_vorlix->setDoseAnalysisWindow(dose);
        tabs->showFrame();
    } else if (type == QLatin1String("rangeAnalysisLabel")) {
        auto* window = new RangeAnalysisWindow(m_vorlix, curves);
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
    window->setPlainText(label->getEditableText());
    window->setFineTuningInterface_forLabel(label);
    window->showFrame();
}
