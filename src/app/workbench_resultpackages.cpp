// The result packages of "File" > "Export" (ResultPackageWriter), the offer
// to merge an arrow-line file, and the package's anchors-align history and
// placeholder (AlignmentProcedures).
#include "app/vorlixworkbench.h"

#include <QMessageBox>

#include "arrows/mergefiledialog.h"
#include "features/alignmentprocedures.h"
#include "features/featurealignment.h"
#include "files/resultpackagewriter.h"
#include "app/workbenchresultpackagehost.h"

namespace {
// Each of the three export actions runs ResultPackageWriter once over a host built for this
// window, and the actions differ just in the variant they pass. The host is a local of
// exportPackage(), so it exists for the length of that one call. The merge offer takes its own
// path, a question followed by a dialog, and the two text-file calls go on to the procedures
// object of featureAlignment() and hand back its string.
void exportPackage(VorlixWorkbench& w, ResultPackage::Variant variant)
{
    WorkbenchResultPackageHost host(w);
    ResultPackageWriter(host).exportPackage(variant);
}
} // namespace

void VorlixWorkbench::on_actionNormal_triggered()
{
    exportPackage(*this, ResultPackage::Normal);
}
void VorlixWorkbench::on_actionNegtive_triggered()
{
    exportPackage(*this, ResultPackage::Negtive);
}
void VorlixWorkbench::on_actionFour_Yuan_triggered()
{
    exportPackage(*this, ResultPackage::FourYuan);
}

void VorlixWorkbench::askUserForMergingArrowData(QString defaultSrcArrowDataPath,
                                                 bool funcActivated)
{
    if (!funcActivated)
        return;
    if (showYesNoDialog(
            QStringLiteral("Merging arrow line data can accumulate your effort and "
                           "increase accuracy."),
            QStringLiteral("Would you like to merge this arrow line data to another one?")) !=
        QMessageBox::Yes)
        return;
    // show() returns at once: application modality blocks the other windows, not this function.
    // The dialog therefore lives on the heap, and its source path is set after it is already on
    // screen.
    auto* dialog = new MergeFileDialog(analysisHost());
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->setSrcFilePath(defaultSrcArrowDataPath);
}

QString VorlixWorkbench::saveAnchorsAlignHistory_toTxtFile(QString fileName)
{
    return featureAlignment().procedures().saveAnchorsAlignHistory_toTxtFile(fileName);
}

QString VorlixWorkbench::create_txtFile(QString fileName)
{
    return featureAlignment().procedures().create_txtFile(fileName);
}
