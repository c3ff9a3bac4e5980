// The working-space files: the chart saved as a curve text file before a
// rework or an auto-process step, and loaded back to cancel or replay it.
// They work in every edition, beside the in-memory history.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "analysis/offsetcurvemanager.h"
#include "app/ui_vorlixworkbench.h"
#include "files/curvetags.h"
#include "files/curvetextfile.h"
#include "files/fileopening.h"
#include "files/snapshotstore.h"
#include "platform/appsettings.h"
#include "platform/debugchannel.h"
#include "platform/freshmemory.h"
#include "platform/workbenchsignals.h"
#include "platform/workingspace.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "rework/anchorsalignreworkwindow.h"

void VorlixWorkbench::createWorkingSpace()
{
    QString error;
    const QString configuredRoot = AppSettings::value(QStringLiteral("folders/workingSpaceRoot"));
    dummyPath =
        WorkingSpace::acquire(WorkingSpace::root(configuredRoot), &workingSpaceHold, &error);
    if (dummyPath.isEmpty())
        qWarning().noquote() << error;
}

QString VorlixWorkbench::getDummyPath()
{
    return dummyPath;
}

void VorlixWorkbench::setDummyPath(QString path)
{
    dummyPath = path;
}

void VorlixWorkbench::clearDummyPath()
{
    // Refuses any folder but a working space, so nothing else is ever emptied.
    if (!WorkingSpace::clear(dummyPath))
        qWarning() << "clearDummyPath refused:" << dummyPath;
}

bool VorlixWorkbench::isWorkingSpaceFile(const QString& path) const
{
    return !dummyPath.isEmpty() && path.startsWith(dummyPath) &&
           WorkingSpace::isSafeFileName(path.mid(dummyPath.size()));
}

void VorlixWorkbench::saveCurves(QString fileName)
{
    // The old file goes first, so a refused save leaves none behind; hence
    // only files of the working space are taken.
    if (!isWorkingSpaceFile(fileName)) {
        qWarning() << "saveCurves refused a file outside the working space:" << fileName;
        return;
    }
    QFile::remove(fileName);
    dataSave_selected(fileName, getAllCurves(), fTxt);
    deSelectAll();
}

void VorlixWorkbench::saveCurves(int stackPointer, QString fileName)
{
    if (!undo.history.contains(stackPointer))
        return;
    // The chart is kept aside rather than pushed, so that a full history
    // loses nothing and the pointer stays where it was.
    const int remembered = undo.history.pointer();
    const UndoSnapshot current = m_snapshots->take(QStringLiteral("temp"));
    m_snapshots->restore(undo.history.at(stackPointer));
    dataSave_selected(fileName, getAllCurves(), fTxt);
    m_snapshots->restore(current);
    undo.history.setPointer(remembered);
    deSelectAll();
}

void VorlixWorkbench::setCurrentGroupAnchorsAlign()
{
    // "undo_temp.txt" is what an open rework window's close box restores.
    if (ReworkWindow::openWindowOf(reworkHost())) {
        showMsg(ReworkWindow::oneAtATimeMessage, QStringLiteral("Warning"));
        return;
    }
    auto* window = new AnchorsAlignReworkWindow(reworkHost(), legendClickedGraphName,
                                                legendClickedGraphName, true);
    window->show();
    if (!QFileInfo(dummyPath).isDir())
        QDir().mkpath(dummyPath);
    saveCurves(dummyPath + QStringLiteral("undo_temp.txt"));
}

void VorlixWorkbench::get_undoData_from_dummyFile(QString fileName)
{
    const QString path = WorkingSpace::filePath(dummyPath, fileName);
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || file.size() > CurveTextFile::maxFileSize ||
        !file.open(QIODevice::ReadOnly)) {
        qCDebug(lcTrace) << "get_undoData_from_dummyFile failed!!";
        return;
    }
    qCDebug(lcTrace) << "loading file:" << path;
    // Read in place where the file can be mapped: a rework's close box
    // reloads every curve of the chart, and a copy of the bytes would cost
    // as much again.
    QVector<CurveTextFile::Column> columns;
    {
        const qint64 size = file.size();
        const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
        const QByteArray bytes =
            mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), int(size))
                   : file.readAll();
        columns = CurveTextFile::read(bytes, CurveTextFile::Names::AsStored);
    }
    file.close();
    if (columns.isEmpty()) {
        qCDebug(lcTrace) << "get_undoData_from_dummyFile failed!!";
        return;
    }

    // The chart comes back as it was saved: names as stored, the open
    // counter and the labels untouched; colours, the colour style, markers,
    // the x unit and the stored axis ranges as they were.
    z_stackPush(QStringLiteral("all curves | before [Load ") + fileName + QLatin1Char(']'));
    const TessalinePlot::RedrawHold hold(ui->customPlot, [this] { replot(); });
    const bool wasSuppressed = undo.multiCurveOperating;
    undo.multiCurveOperating = true;
    m_snapshots->dropSelection();
    clearCurves();
    // The information panel spoke of curves that are gone.
    getCurveInfo();
    QList<QCPGraph*> markerShown;
    // The point lists are reserved together and their fresh memory prepared
    // in one request; each is then filled in one pass (a sized list would
    // first run the chart library's out-of-line constructor on every point).
    QVector<QVector<QCPGraphData>> pointLists(columns.size());
    {
        FreshMemory fresh;
        for (int c = 0; c < columns.size(); ++c) {
            pointLists[c].reserve(columns[c].points.size());
            const QCPGraphData* first = std::as_const(pointLists[c]).constData();
            fresh.add(first, first + columns[c].points.size());
        }
        fresh.prepareForWriting();
    }
    QList<QCPGraph*> curves;
    for (int c = 0; c < columns.size(); ++c) {
        const CurveTextFile::Column& column = columns[c];
        QCPGraph* graph = addGraph();
        graph->setSelectable(QCP::stNone);
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setName(column.header.name);
        graph->setPen(QPen(QColor(Qt::black), 1.0));
        double xFactor = 1;
        if (m_opening->applyCurveTags(graph, ui->customPlot->legend->itemWithPlottable(graph),
                           CurveTags::fromHeaderField(column.header.tagField), curves.isEmpty(),
                           &xFactor))
            markerShown.append(graph);
        QVector<QCPGraphData>& points = pointLists[c];
        QCPGraphData point;
        for (const CurveTextFile::Point& read : column.points) {
            point.key = read.key * xFactor;
            point.value = read.value;
            points.append(point);
        }
        setGraphPoints(graph, std::move(points));
        // Markers off, their recorded shape kept; those that were shown come back below.
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
        curves.append(graph);
    }
    undo.multiCurveOperating = wasSuppressed;
    renewCurveLengthMap(false);
    renewCurveHeightMap(false);
    apply_colorStyle();
    alignAxisRanges();
    for (QCPGraph* graph : markerShown)
        setScatterShapeOperation(graph);
    legendClickedGraph = plotGraphs().value(0);
    // The offset curves lost their chart curves with the clear.
    if (offsetCurveManager)
        offsetCurveManager->reattachToChart(this);
    emit workbenchSignals()->legendChangedSignal(getLegendCurveNames());
    replot();
    qCDebug(lcTrace) << "get_undoData_from_dummyFile success!";
}
