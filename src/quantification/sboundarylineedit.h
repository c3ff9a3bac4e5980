#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "quantification/slineedit.h"

class AnalysisHost;
class AnalyzeWindow;
class QCPGraph;

// The input of one depth boundary of an analysis window, owning the
// unremovable vertical line that marks it on the main chart. Text and line
// follow each other: a typed value replaces the line, a line dragged on the
// chart is written back into the text on the mouse release. All boundary
// inputs of one window cooperate through it: when one gains the focus it
// shows its own line and those of its paired inputs, and every other
// boundary input of the window hides its line, so the chart shows only the
// boundaries of the row the user is working on.
class SBoundaryLineEdit : public SLineEdit
{
    Q_OBJECT
public:
    // boundaryType "LB" starts at 0, "RB" at 1e20, any other word at the
    // centre of the chart's horizontal range. Made without a parent: the
    // layout that takes it adopts it.
    SBoundaryLineEdit(AnalyzeWindow* parentWindow, QString boundaryType);

    QString boundaryType;
    // Shown and marked when the input is focused while empty.
    double defaultPosition = 0.0;
    // The line while it is on the chart.
    QPointer<QCPGraph> boundaryLine;
    // The inputs whose lines show together with this one's (not owned).
    QList<SBoundaryLineEdit*> pairedLineEdits;

    // Puts each of the two into the other's pairs, once.
    static void pair(SBoundaryLineEdit* a, SBoundaryLineEdit* b);

signals:
    void gotFocus(SBoundaryLineEdit* lineEdit);
    void loseFocus();

public slots:
    // Shows this input's line when it is the focused one or one of its
    // pairs, else hides it; the focused one also shows its pairs' lines
    // (unless told "stop", which a pair's own call is).
    void displayBoundary(SBoundaryLineEdit* focusedLineEdit, QString stopCalling);
    void displayBoundary(SBoundaryLineEdit* focusedLineEdit);
    // A typed value replaces the line (without a line: at the next focus).
    void renewBoundary_byEditingFinished();
    // The visible line's place goes into the text ('g', 6 digits).
    void renewBoundaryInputText();

protected:
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QCPGraph* line() const;
    void createLineAt(double pos);

    AnalysisHost* m_host = nullptr;
};
