/*
 * Makes a main window forget a tool window that is closing, picked by a slot name. The name is
 * compared in turn with a table that pairs each known name with a lambda clearing one guarded
 * pointer of this registry; the first match runs its lambda and ends the search. Clearing drops
 * the pointer only and does not delete the window.
 */
#include "app/windowregistry.h"

#include <QByteArray>

// The complete window types are not needed to clear a guarded pointer.
bool WindowRegistry::forget(const char* clearingSlot)
{
    // A null or empty argument gives an empty array, which equals no entry, so the call ends in
    // false. The match is by content and case-sensitive.
    const QByteArray name(clearingSlot);
    // The TOF-SIMS entry clears just the single pointer; tof_SIMS_AnalysisWindowList is not
    // touched here.
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"setOffsetManagerWindow_toNULL", [this] { offsetManagerWindow.clear(); }},
        {"setRangeAnalysisWindow_toNULL", [this] { rangeAnalysisWindow.clear(); }},
        {"setDoseAnalysisWindow_toNULL", [this] { doseAnalysisWindow.clear(); }},
        {"setFourYuanAnalysisWindow_toNULL", [this] { fourYuanAnalysisWindow.clear(); }},
        {"setPcorVcselAnalysisWindow_toNULL", [this] { pcorVcselAnalysisWindow.clear(); }},
        {"setUpload_DataWindow_toNULL", [this] { upload_DataWindow.clear(); }},
        {"setVcselAlConcentrationCalibrationAnalysisWindow_toNULL",
         [this] { vcselAlConcentrationCalibrationAnalysisWindow.clear(); }},
        {"setVcselAlDepthCalibrationAnalysisWindow_toNULL",
         [this] { vcselAlDepthCalibrationAnalysisWindow.clear(); }},
        {"setRSFQuantificationCalibrationAnalysisWindow_toNULL",
         [this] { rsfQuantificationCalibrationAnalysisWindow.clear(); }},
        {"setAdjustElementConcentration_xAxis_AnalysisWindow_toNULL",
         [this] { adjustElementConcentration_xAxis_AnalysisWindow.clear(); }},
        {"setAdjustElementConcentration_yAxis_AnalysisWindow_toNULL",
         [this] { adjustElementConcentration_yAxis_AnalysisWindow.clear(); }},
        {"setTOF_SIMS_AnalysisWindow_toNULL", [this] { tof_SIMS_AnalysisWindow.clear(); }},
        {"setThicknessLabelWindow_toNULL", [this] { thicknessLabelWindow.clear(); }},
        {"setJunctionDepthWindow_toNULL", [this] { junctionDepthWindow.clear(); }},
        {"setSlopeLabelWindow_toNULL", [this] { slopeLabelWindow.clear(); }},
    };
    for (const auto& entry : entries) {
        if (name == entry.first) {
            entry.second();
            return true;
        }
    }
    return false;
}
