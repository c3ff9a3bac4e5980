/*
 * Ties one depth input to one vertical chart line. Focus goes out to the window and comes back to
 * the connected inputs, each of which shows or hides its own line. Finished typing replaces the
 * line, and a drag rewrites the text without replacing it. Because the line object changes, it is
 * looked up through line() before each use.
 */
#include "quantification/sboundarylineedit.h"

#include <QCloseEvent>
#include <QDebug>

#include "analysis/analysishost.h"
#include "analysis/analyzewindow.h"
#include "interaction/referencelineset.h"
#include "platform/debugchannel.h"
#include "plot/chartwidget.h"

SBoundaryLineEdit::SBoundaryLineEdit(AnalyzeWindow* parentWindow, QString type)
    : SLineEdit(nullptr), boundaryType(type), m_host(parentWindow ? parentWindow->host() : nullptr)
{
    qCDebug(lcTrace) << "SBoundaryLineEdit::SBoundaryLineEdit(" << type << ") { START";
    // The chart's centre is read once, here; later zooming does not change the default.
    if (type == QLatin1String("LB"))
        defaultPosition = 0.0;
    else if (type == QLatin1String("RB"))
        defaultPosition = 1e20;
    else
        defaultPosition = m_host ? m_host->chartItems().xCenter() : 0.0;
    if (parentWindow) {
        connect(this, &SBoundaryLineEdit::gotFocus, parentWindow,
                &AnalyzeWindow::emitFocusedLineEdit);
        // The lambda picks the one-argument form of an overloaded slot.
        connect(parentWindow, &AnalyzeWindow::gotFocusedLineEdit, this,
                [this](SBoundaryLineEdit* focused) { displayBoundary(focused); });
        connect(parentWindow, &AnalyzeWindow::renewBoundaryInput_byMouseDragging, this,
                &SBoundaryLineEdit::renewBoundaryInputText);
    }
    connect(this, &QLineEdit::editingFinished, this,
            &SBoundaryLineEdit::renewBoundary_byEditingFinished);
    qCDebug(lcTrace) << "SBoundaryLineEdit::SBoundaryLineEdit() { END";
}

void SBoundaryLineEdit::pair(SBoundaryLineEdit* a, SBoundaryLineEdit* b)
{
    if (!a->pairedLineEdits.contains(b))
        a->pairedLineEdits.append(b);
    if (!b->pairedLineEdits.contains(a))
        b->pairedLineEdits.append(a);
}

QCPGraph* SBoundaryLineEdit::line() const
{
    return m_host ? m_host->curveSet().find(boundaryLine.data()) : nullptr;
}

void SBoundaryLineEdit::createLineAt(double pos)
{
    if (!m_host)
        return;
    // A typed depth is a depth: -1 and -2 are no position codes here.
    boundaryLine = m_host->chartItems().lineSet()->createUnRemovableVertical(pos, QString(), false);
}

void SBoundaryLineEdit::displayBoundary(SBoundaryLineEdit* focusedLineEdit)
{
    displayBoundary(focusedLineEdit, QString());
}

void SBoundaryLineEdit::displayBoundary(SBoundaryLineEdit* focused, QString stopCalling)
{
    if (!m_host)
        return;
    if (focused != this) {
        // A null focus hides the line. A paired input without a line gets none here; the focused
        // input's loop below creates it.
        if (QCPGraph* own = line())
            own->setVisible(focused && focused->pairedLineEdits.contains(this));
        m_host->chartItems().redraw();
        return;
    }
    QCPGraph* own = line();
    if (!text().isEmpty()) {
        if (own)
            own->setVisible(true);
        else
            createLineAt(text().toDouble());
    } else if (!own) {
        // Without a line the editingFinished slot would do nothing, so it is created directly. A
        // default of 1e20 shows as "1e+20" and reads back as the same number.
        createLineAt(defaultPosition);
        setText(QString::number(defaultPosition, 'g', 6));
    } else {
        setText(QString::number(defaultPosition, 'g', 6));
        emit editingFinished();
    }
    m_host->chartItems().redraw();
    if (stopCalling == QLatin1String("stop"))
        return;
    // Each pair is called as if it were focused, so it fills in its own default and line. Pairs
    // point at each other, so without "stop" the two would call each other endlessly.
    for (SBoundaryLineEdit* paired : pairedLineEdits)
        if (paired)
            paired->displayBoundary(paired, QStringLiteral("stop"));
}

void SBoundaryLineEdit::renewBoundary_byEditingFinished()
{
    QCPGraph* own = line();
    if (!own)
        return;
    // Removal comes first because createLineAt overwrites the pointer. Text that is no number
    // reads as 0.
    m_host->chartItems().removeFixedLine(own);
    createLineAt(text().toDouble());
    m_host->chartItems().redraw();
}

void SBoundaryLineEdit::renewBoundaryInputText()
{
    QCPGraph* own = line();
    if (!own || !own->visible() || own->data()->isEmpty())
        return;
    // A line at 12.3456789 gives "12.3457", while the line keeps its exact place.
    setText(QString::number(own->data()->constBegin()->key, 'g', 6));
}

void SBoundaryLineEdit::closeEvent(QCloseEvent* event)
{
    // A line is found only when there is a host, so no separate check is needed here.
    if (QCPGraph* own = line())
        m_host->chartItems().removeFixedLine(own);
    boundaryLine = nullptr;
    if (m_host)
        m_host->chartItems().redraw();
    SLineEdit::closeEvent(event);
}

void SBoundaryLineEdit::focusInEvent(QFocusEvent* event)
{
    // The boundary input's own signal only, not the plain input's.
    QLineEdit::focusInEvent(event);
    emit gotFocus(this);
}

void SBoundaryLineEdit::focusOutEvent(QFocusEvent* event)
{
    // The base handler can emit editingFinished, so a typed value has replaced the line before
    // loseFocus goes out.
    QLineEdit::focusOutEvent(event);
    emit loseFocus();
}
