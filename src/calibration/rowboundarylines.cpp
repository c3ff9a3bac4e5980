/*
 * Keeps two vertical chart lines and two position edits in step. The edit's text is the lasting
 * position: showing fills an empty one, a finished edit replaces the line, and a drag is written
 * back as text. The chart can drop a line by itself, so each use looks it up again through
 * alive().
 */
#include "calibration/rowboundarylines.h"

#include "analysis/analysishost.h"
#include "chart/xaxisunit.h"
#include "interaction/referencelineset.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "quantification/slineedit.h"

namespace {
QString boundaryPositionText(double pos)
{
    // Six significant digits: 1234.5678 becomes "1234.57", so the text can differ slightly from
    // the line's own position.
    return QString::number(pos, 'g', 6);
}
} // namespace

RowBoundaryLines::RowBoundaryLines(AnalysisHost* host) : m_host(host) {}

void RowBoundaryLines::setEdits(SLineEdit* left, SLineEdit* right)
{
    m_left = left;
    m_right = right;
}

bool RowBoundaryLines::isEdit(const SLineEdit* edit) const
{
    return edit && (edit == m_left.data() || edit == m_right.data());
}

QCPGraph* RowBoundaryLines::alive(const QPointer<QCPGraph>& line) const
{
    // A line counts as existing only while the chart's curve set still finds it. Without a host
    // the answer is null, which is why callers that test it need no host check.
    return m_host && line ? m_host->curveSet().find(line.data()) : nullptr;
}

QCPGraph* RowBoundaryLines::leftLine() const
{
    return alive(m_leftLine);
}

QCPGraph* RowBoundaryLines::rightLine() const
{
    return alive(m_rightLine);
}

QCPGraph* RowBoundaryLines::createAt(double pos)
{
    // A typed depth is a depth: -1 and -2 are no position codes here.
    return m_host->chartItems().lineSet()->createUnRemovableVertical(pos, QString(), false);
}

void RowBoundaryLines::show(QCPGraph* defaultsCurve)
{
    if (!m_host || !m_left || !m_right)
        return;
    double left = 0.0;
    double right = 0.0;
    // A curve without points has no ends to offer.
    if (defaultsCurve && !defaultsCurve->data()->isEmpty()) {
        left = firstKey(defaultsCurve);
        right = lastKey(defaultsCurve);
    } else {
        XAxisUnit* unit = m_host->chartItems().depthUnit();
        // The factor turns 200 nm into the unit in force: a factor of 0.001 gives d = 0.2.
        const double d =
            200 * unit->getTransformFactor(QStringLiteral("nm"), unit->getUnit(QString()));
        const double centre = m_host->chartItems().xCenter();
        left = centre - d;
        right = centre + d;
    }
    showOne(m_leftLine, m_left, left);
    showOne(m_rightLine, m_right, right);
    m_host->chartItems().redraw();
}

void RowBoundaryLines::showOne(QPointer<QCPGraph>& line, SLineEdit* edit, double fallback)
{
    QCPGraph* existing = alive(line);
    // A text already there wins over the fallback. An existing line is just made visible where it
    // stands.
    if (!edit->text().isEmpty()) {
        if (existing)
            existing->setVisible(true);
        else
            line = createAt(edit->text().toDouble());
        return;
    }
    if (existing) {
        // The edit's own finish moves the line, as a typed position would.
        edit->setText(boundaryPositionText(fallback));
        emit edit->editingFinished();
        // Looked up anew: finishing the edit can delete the old line and make another, so
        // `existing` may no longer be valid.
        if (QCPGraph* moved = alive(line))
            moved->setVisible(true);
        return;
    }
    line = createAt(fallback);
    // No finish is emitted here, as the line was just made at this position.
    edit->setText(boundaryPositionText(fallback));
}

void RowBoundaryLines::hide()
{
    for (const QPointer<QCPGraph>* line : {&m_leftLine, &m_rightLine})
        if (QCPGraph* existing = alive(*line))
            existing->setVisible(false);
}

void RowBoundaryLines::moveToEdit(QPointer<QCPGraph>& line, SLineEdit* edit)
{
    QCPGraph* existing = alive(line);
    if (!existing || !edit)
        return;
    m_host->chartItems().removeFixedLine(existing);
    line = createAt(edit->text().toDouble());
    m_host->chartItems().redraw();
}

void RowBoundaryLines::moveLeftToEdit()
{
    moveToEdit(m_leftLine, m_left);
}

void RowBoundaryLines::moveRightToEdit()
{
    moveToEdit(m_rightLine, m_right);
}

void RowBoundaryLines::takeDraggedPositions()
{
    const auto take = [this](const QPointer<QCPGraph>& line, SLineEdit* edit) {
        QCPGraph* existing = alive(line);
        // A hidden line leaves its edit alone, so hiding the lines does not overwrite typed
        // positions.
        if (existing && edit && existing->visible() && !existing->data()->isEmpty())
            edit->setText(boundaryPositionText(firstKey(existing)));
    };
    take(m_leftLine, m_left);
    take(m_rightLine, m_right);
}

void RowBoundaryLines::deleteLine(QPointer<QCPGraph>& line)
{
    if (QCPGraph* existing = alive(line))
        m_host->chartItems().removeFixedLine(existing);
    line = nullptr;
}

void RowBoundaryLines::remove()
{
    if (!m_host)
        return;
    deleteLine(m_leftLine);
    deleteLine(m_rightLine);
    m_host->chartItems().redraw();
}
