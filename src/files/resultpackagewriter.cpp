/*
 * Runs a package export as one pass: choose the layout, check the curves, clear an old package if
 * one is replaced, then write the files. The host does the dialogs, chart work and most of the
 * writing, while the settings and snapshots are carried by the functions of ResultPackage. Steps
 * depend on each other through the chart's selection, the working space and the files already in
 * the folder, so their order matters. m_complete gathers failures along the way and picks the
 * closing status text.
 */
#include "files/resultpackagewriter.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "files/resultpackagehost.h"
#include "platform/debugchannel.h"

using namespace ResultPackage;

namespace {
// Part of serviceArrowsSuffix, so it finds these files whatever package name stands in front.
const QString serviceArrowKeyWord = QStringLiteral("UserRevisedApiArrowData");
const QString autoSavedKeyWord = QStringLiteral("AutoSaved");
} // namespace

// Only a reference is kept, so the host must outlive the writer.
ResultPackageWriter::ResultPackageWriter(ResultPackageHost& host) : m_host(host) {}

// Any text other than exactly "done", an empty one included, counts as a failure and is shown as
// it is. The flag is only ever lowered here, so a later success cannot hide an earlier failure.
void ResultPackageWriter::reportUnlessDone(const QString& result)
{
    if (result == QLatin1String("done"))
        return;
    m_complete = false;
    m_host.showWarning(result);
}

// Starts from an empty selection, so that nothing the user had selected gets into the certain
// file. It shows no warning of its own because selectCurve already reports a curve it cannot find.
bool ResultPackageWriter::selectCertainCurves(Variant variant)
{
    m_host.deselectAll();
    for (const QString& name : certainCurveNames(variant))
        if (!m_host.selectCurve(name))
            return false;
    return true;
}

bool ResultPackageWriter::clearReplacedPackage(const Layout& layout)
{
    // replacedFolder has no slash at its end, unlike Layout::folder.
    const QString old = layout.replacedFolder + QLatin1Char('/');
    // moveFiles returns nothing, so the listing below is how a file that stayed behind is noticed.
    // This must come before the removal, which would delete the arrow files with the rest.
    m_host.moveFiles(old, m_host.workingSpaceFolder(), serviceArrowKeyWord);
    // A service arrow file that could not wait in the working space keeps
    // the old package as it is.
    const QStringList left = QDir(old).entryList(
        {QLatin1Char('*') + serviceArrowKeyWord + QLatin1Char('*')}, QDir::Files);
    if (!left.isEmpty()) {
        m_host.showWarning(QStringLiteral("The package cannot be replaced: ") + old + left.first() +
                           QStringLiteral(" cannot be kept while the package is rebuilt."));
        return false;
    }
    qCDebug(lcTrace).noquote() << "replace removedPath: " + layout.replacedFolder;
    qCDebug(lcTrace).noquote() << "replace savedName: " + layout.name + QStringLiteral(".txt");
    // Links inside are removed, never followed.
    if (!QDir(layout.replacedFolder).removeRecursively())
        m_host.showWarning(QStringLiteral("The old package cannot be removed completely:\n") +
                           layout.replacedFolder);
    // True even when something could not be removed: the export goes on in the folder that
    // remains.
    return true;
}

Layout ResultPackageWriter::exportPackage(Variant variant)
{
    // Reset for each export, as the same writer can run several.
    m_complete = true;
    Layout layout;
    QString refusal;
    if (!layoutFor(m_host.chooseTxtFile(), &layout, &refusal)) {
        if (!refusal.isEmpty())
            m_host.showWarning(refusal);
        return Layout();
    }
    // The required curves are looked up before anything is made or removed,
    // and every missing one is named at once.
    QStringList missing;
    for (const QString& name : certainCurveNames(variant))
        if (!m_host.curveExists(name))
            missing.append(name);
    if (!missing.isEmpty()) {
        m_host.showWarning(QStringLiteral("cannot find curve: ") +
                           missing.join(QStringLiteral(", ")));
        return Layout();
    }
    if (layout.replaceMode && !clearReplacedPackage(layout))
        return Layout();
    // mkdir also answers false for a folder that exists, as on a second export, so isDir()
    // decides; a plain file of that name still ends the export. Just one level is made.
    if (!QDir().mkdir(layout.folder) && !QFileInfo(layout.folder).isDir()) {
        m_host.showWarning(QStringLiteral("The package folder cannot be made:\n") + layout.folder);
        return Layout();
    }
    const QString workingSpace = m_host.workingSpaceFolder();
    // The arrow files come back only now, because their folder had to be removed and made again
    // first.
    if (layout.replaceMode)
        m_host.moveFiles(workingSpace, layout.folder, serviceArrowKeyWord);

    if (writesAnchorsHistory(variant))
        reportUnlessDone(m_host.saveAnchorsAlignHistory(layout.file(anchorsHistorySuffix)));

    // The folder exists by now, so the layout is returned rather than an empty one.
    if (!selectCertainCurves(variant))
        return layout;
    const bool certain = savesCertainInListedOrder(variant)
                             ? m_host.writeNamedCurves(layout.file(certainSuffix), certainCurveNames(variant))
                             : m_host.saveSelectedCurves(layout.file(certainSuffix));
    m_complete = certain && m_complete;

    m_host.deselectAll();
    m_host.selectAllDataCurves();
    // The save stands left of &&, so it runs even when an earlier failure has already lowered the
    // flag.
    m_complete = m_host.saveSelectedCurves(layout.file(totalSuffix)) && m_complete;

    if (m_host.userArrowFileMissing())
        reportUnlessDone(m_host.saveExportArrows(layout.file(arrowLineDataSuffix)));
    reportUnlessDone(m_host.saveServiceArrows(layout.file(serviceArrowsSuffix)));
    // Uses the same file name as the call before it, so the two cannot be renamed or reordered
    // separately.
    reportUnlessDone(m_host.saveYaxisItems(layout.file(serviceArrowsSuffix)));
    if (writesAnalysisWindows(variant))
        reportUnlessDone(m_host.saveKeptAnalysisWindows(layout.file(analysisWindowSuffix)));

    // The settings go first, so that the step list names only settings files
    // that are in the package. A second export into the same package
    // replaces what the first one wrote.
    FileTransfer carried =
        moveFilesContaining(workingSpace, layout.folder, autoSavedKeyWord, Existing::Replaced);
    // With no helper open there is no step list to write, and that does not make the package
    // incomplete.
    if (m_host.helperCount() > 0) {
        const QString actionList = layout.file(actionListSuffix);
        if (!m_host.saveLastHelperActionList(layout.folder, actionList, carried.done)) {
            m_complete = false;
            m_host.showWarning(QStringLiteral("File cannot be saved:\n") + actionList);
        }
    }
    // This clears the selection, so it has to follow the curve saves that depend on it.
    m_host.finishChart();

    const FileTransfer snapshots =
        copyStepSnapshots(workingSpace, layout.folder, m_host.helperStepIds(), Existing::Replaced);
    // Joined so that settings and snapshots left out appear in a single warning.
    carried.leftOut += snapshots.leftOut;
    if (!carried.leftOut.isEmpty()) {
        m_complete = false;
        m_host.showWarning(QStringLiteral("These files were not written into the package:\n") +
                           carried.leftOutLines());
    }
    // This file is what lets layoutFor accept the folder for replacement later. Its result is in
    // before the status text is chosen, so a failure here still shows as incomplete.
    reportUnlessDone(m_host.savePlaceholder(layout.folder + placeholderName));
    // The warnings named what is missing; the end says where the rest went.
    m_host.noteInStatusBar(
        (m_complete ? QStringLiteral("Package saved in ") : QStringLiteral("Package saved, incomplete, in ")) +
        QDir::toNativeSeparators(layout.folder));
    return layout;
}
