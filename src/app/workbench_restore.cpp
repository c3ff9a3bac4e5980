// Analysis windows reopened from an analysis-window list file, and the move
// of the auto-saved window settings files between folders.
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "calibration/fouryuananalysiswindow.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/tof_sims_analysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"
#include "calibration/vcselaldepthcalibrationanalysiswindow.h"
#include "files/resultpackage.h"
#include "platform/workbenchsignals.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/quantitativeanalysiswindow.h"
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"

namespace {
// A template because the windows are used by their own types: each needs loadJsonObject and frame,
// and must be accepted by the signal. A null window is skipped, so an opening slot may return null
// when it opens nothing.
template <typename Window>
void restoreTitled(VorlixWorkbench& w, Window* window, const QJsonObject& object)
{
    if (!window)
        return;
    // Loading comes before the title is read, so a title that the loading sets is the one that
    // gets the prefix.
    window->loadJsonObject(object);
    // The list file's name up to its first dot goes before the title.
    const QString base = object.value(QStringLiteral("fileName")).toString().split(QLatin1Char('.')).first();
    // The title goes on the frame, the outer widget, and not on the analysis object. A file name
    // "run.v2.json" with the title "Depth" gives "run - Depth". Without a file name the base is
    // empty and the title starts with the dash.
    QWidget* frame = window->frame();
    frame->setWindowTitle(base + QStringLiteral(" - ") + frame->windowTitle());
    // Sent last, so that receivers find the window already filled and titled.
    emit w.workbenchSignals()->specialReworkWindowCreated(window);
}
} // namespace

void VorlixWorkbench::createQuantitativeAnalysisWindow_byJsonObject(QJsonObject analysisWindowObject)
{
    // The slot's result is not used here, so the window is then fetched from the registry by its
    // type. The other restorers pass on what their slot returns.
    on_actionQuantitative_Analysis_triggered();
    restoreTitled(*this, windows()->open<QuantitativeAnalysisWindow>(), analysisWindowObject);
}

void VorlixWorkbench::createFourYuanAnalysisWindow_byJsonObject(QJsonObject analysisWindowObject)
{
    restoreTitled(*this, on_actionFour_Yuan_Analysis_triggered(), analysisWindowObject);
}

void VorlixWorkbench::createPcorVcselAnalysisWindow_byJsonObject(QJsonObject analysisWindowObject)
{
    restoreTitled(*this, on_actionPcor_Vcsel_Analysis_triggered(), analysisWindowObject);
}

void VorlixWorkbench::createVcselAlConcentrationCalibrationAnalysisWindow_byJsonObject(
    QJsonObject analysisWindowObject)
{
    restoreTitled(*this, on_actionVcsel_Al_Concentration_triggered(), analysisWindowObject);
}

void VorlixWorkbench::createVcselAlDepthCalibrationAnalysisWindow_byJsonObject(QJsonObject analysisWindowObject)
{
    restoreTitled(*this, on_actionVcsel_Al_Depth_triggered(), analysisWindowObject);
}

void VorlixWorkbench::createRSFQuantificationCalibrationAnalysisWindow_byJsonObject(
    QJsonObject analysisWindowObject)
{
    restoreTitled(*this, on_actionRSF_Quantification_triggered(), analysisWindowObject);
}

void VorlixWorkbench::createAdjustElementConcentration_xAxis_AnalysisWindow_byJsonObject(
    QJsonObject analysisWindowObject)
{
    restoreTitled(*this, on_actionElement_Conc_xAxis_triggered(), analysisWindowObject);
}

void VorlixWorkbench::createAdjustElementConcentration_yAxis_AnalysisWindow_byJsonObject(
    QJsonObject analysisWindowObject)
{
    restoreTitled(*this, on_actionElement_Conc_yAxis_triggered(), analysisWindowObject);
}

void VorlixWorkbench::createTOF_SIMS_AnalysisWindow_byJsonObject(QJsonObject analysisWindowObject)
{
    // The spectrum window keeps its own title and is not announced.
    on_actionTOF_SIMS_AnalysisWindow_triggered()->loadJsonObject(analysisWindowObject);
}

// Moves the files picked by the key word and returns the path of the last one moved, even when
// there were several. An empty result means that no target was given or that nothing was moved.
QString VorlixWorkbench::moveFile(QString fromPath, QString filePath, QString keyWord)
{
    // Without this an empty target would reach the file operations, and the returned path would be
    // a bare file name.
    if (filePath.isEmpty())
        return QString();
    const ResultPackage::FileTransfer transfer =
        ResultPackage::moveFilesContaining(fromPath, filePath, keyWord);
    // Files that could not be moved are not treated as an error for the caller; each stays in its
    // old folder and is named in the log with its reason.
    for (const ResultPackage::LeftOut& file : transfer.leftOut)
        qWarning().noquote() << "moveFile kept " + QDir(fromPath).filePath(file.name) + " (" +
                                    file.reason + ", not copied to " + filePath + ")";
    // The name is joined on directly, so filePath must end with a separator: "out/" and "a.json"
    // give "out/a.json". In the warning above, QDir adds the separator for fromPath itself.
    return transfer.done.isEmpty() ? QString() : filePath + transfer.done.last();
}
