#pragma once

#include <QPointer>

class AnalysisHost;
class QCPGraph;
class SLineEdit;

// The two vertical boundary lines that one row of a calibration window
// places on the chart, and the row's LB and RB edits that say where. The
// lines are unremovable reference lines of the chart, made the first time
// the row shows them and deleted when the row goes; the edits keep the
// positions as the texts the user typed or the lines were dragged to.
class RowBoundaryLines
{
public:
    explicit RowBoundaryLines(AnalysisHost* host);
    // The row's LB and RB edits, given once the row has made them.
    void setEdits(SLineEdit* left, SLineEdit* right);

    bool isEdit(const SLineEdit* edit) const;
    QCPGraph* leftLine() const;
    QCPGraph* rightLine() const;

    // Shows both lines, making them where missing, then redraws. An empty
    // edit first gets its default position: the first (last) key of
    // `defaultsCurve` when it holds points, else 200 nm left (right) of the
    // centre of the depth axis, in the unit in force.
    void show(QCPGraph* defaultsCurve);
    // Hides the lines that exist; no redraw.
    void hide();
    // An existing line moves to its edit's value (made anew there), then redraw.
    void moveLeftToEdit();
    void moveRightToEdit();
    // Each line that exists and is visible writes its position into its
    // edit, without finishing the edit, so the line stays where it was dragged.
    void takeDraggedPositions();
    // Deletes both lines from the chart (those never made are skipped), then redraws.
    void remove();

private:
    void showOne(QPointer<QCPGraph>& line, SLineEdit* edit, double fallback);
    void moveToEdit(QPointer<QCPGraph>& line, SLineEdit* edit);
    void deleteLine(QPointer<QCPGraph>& line);
    QCPGraph* alive(const QPointer<QCPGraph>& line) const;
    QCPGraph* createAt(double pos);

    AnalysisHost* m_host;
    QPointer<SLineEdit> m_left;
    QPointer<SLineEdit> m_right;
    QPointer<QCPGraph> m_leftLine;
    QPointer<QCPGraph> m_rightLine;
};
