#pragma once

#include <QList>
#include <QPointer>
#include <functional>

class AdjustElementConcentration_xAxis_AnalysisWindow;
class AdjustElementConcentration_yAxis_AnalysisWindow;
class DoseAnalysisWindow;
class DoseStatisticsWindow;
class FourYuanAnalysisWindow;
class JunctionDepthWindow;
class MirrorWindow;
class OffsetManagerWindow;
class PcorVcselAnalysisWindow;
class QuantitativeAnalysisWindow;
class RangeAnalysisWindow;
class RSFQuantificationCalibrationAnalysisWindow;
class SAutoProcesser;
class ShowHideWindow;
class SlopeLabelWindow;
class TabDoseAnalysisWindow;
class ThicknessLabelWindow;
class TOF_SIMS_AnalysisWindow;
class Upload_DataWindow;
class VcselAlConcentrationCalibrationAnalysisWindow;
class VcselAlDepthCalibrationAnalysisWindow;

// The tool and analysis windows open over one main window, one entry per
// window kind (a list for the kinds open several times at once). Guarded
// pointers: a window that ended its own life reads as null. Every main
// window has its own, an embedded plot too, so a closing window is
// forgotten only by its own main window.
class WindowRegistry
{
public:
    QPointer<OffsetManagerWindow> offsetManagerWindow;
    QPointer<ShowHideWindow> showHideWindow;
    QPointer<MirrorWindow> mirrorWindow;
    QPointer<RangeAnalysisWindow> rangeAnalysisWindow;
    QPointer<DoseAnalysisWindow> doseAnalysisWindow;
    QPointer<TabDoseAnalysisWindow> tabDoseAnalysisWindow;
    QPointer<DoseStatisticsWindow> doseStatisticsWindow;
    QPointer<FourYuanAnalysisWindow> fourYuanAnalysisWindow;
    QPointer<PcorVcselAnalysisWindow> pcorVcselAnalysisWindow;
    QPointer<Upload_DataWindow> upload_DataWindow;
    QPointer<VcselAlConcentrationCalibrationAnalysisWindow>
        vcselAlConcentrationCalibrationAnalysisWindow;
    QPointer<VcselAlDepthCalibrationAnalysisWindow> vcselAlDepthCalibrationAnalysisWindow;
    QPointer<RSFQuantificationCalibrationAnalysisWindow> rsfQuantificationCalibrationAnalysisWindow;
    QPointer<AdjustElementConcentration_xAxis_AnalysisWindow>
        adjustElementConcentration_xAxis_AnalysisWindow;
    QPointer<AdjustElementConcentration_yAxis_AnalysisWindow>
        adjustElementConcentration_yAxis_AnalysisWindow;
    // The newest TOF-SIMS window, and all that are open.
    QPointer<TOF_SIMS_AnalysisWindow> tof_SIMS_AnalysisWindow;
    QList<QPointer<TOF_SIMS_AnalysisWindow>> tof_SIMS_AnalysisWindowList;
    QPointer<ThicknessLabelWindow> thicknessLabelWindow;
    QPointer<JunctionDepthWindow> junctionDepthWindow;
    QPointer<SlopeLabelWindow> slopeLabelWindow;
    QList<QPointer<QuantitativeAnalysisWindow>> quantitativeAnalysisWindowList;

    // Forgets the entry that a closing window names by its kind, given as
    // the name of its clearing slot ("set" + kind + "_toNULL", the names the
    // windows were built with). False for a name of no entry.
    bool forget(const char* clearingSlot);
};
