#pragma once

#include <QString>
#include <QVector>

// The layout of the peak align rework window, laid out from the rework
// curve's cut points: one peak panel per peak and one split line panel per
// cut point (n cut points, n + 1 peaks), interlaced Peak 1, Line 1, Peak 2,
// ..., Line n, Peak n + 1, then the split-line magnify panel; which of them
// and which buttons show before and after Auto Align All; and the steps the
// automatic alignment takes.
class PeakAlignLayout
{
public:
    enum class Kind { Peak, Line, SplitLineMagnify };
    struct Panel
    {
        Kind kind = Kind::Peak;
        int id = 0;   // from 1; 0 for the split-line magnify panel
        QString name; // the panel's controller name ("Peak 2", "Line 1", empty)
    };
    // In the window's order, which is also the order of its panel list.
    static QVector<Panel> panels(int cutPointCount);

    struct Visibility
    {
        bool peaks = false;
        bool lines = false;
        bool splitLineMagnify = false;
        bool autoAlignAll = false;
        bool continueButton = false;
    };
    // As the window opens: lines at the cut points and Auto Align All; a
    // curve without cut points runs Auto Align All at once, so it opens with
    // only the split-line magnify panel, Continue and Finished.
    static Visibility opened(int cutPointCount);
    // After Auto Align All.
    static Visibility afterAutoAlignAll(int cutPointCount);

    // One automatic alignment: the peak index (0 for peak 1) and the split
    // line it starts from (-1 for the whole curve).
    struct AlignStep
    {
        int peakIndex = 0;
        double start = -1.0;
    };
    // The alignments from line index `index` on: Auto Align All uses -1
    // (every peak, the first one as a whole curve), Done on peak k uses
    // k - 1 (the peaks after it, from line k). linePositions are the line
    // panels' positions in order.
    static QVector<AlignStep> alignSteps(int index, const QVector<double>& linePositions);

    // The peak number in a panel name, its last blank-separated part ("Peak 3"
    // gives 3); 0 when that is no number.
    static int peakIdOfName(const QString& controllerName);

    // Where a cut point lies on a curve split at the line before the peak:
    // in the left piece at its own index while it lies among the left piece's
    // points, otherwise in the right piece, counted from there.
    struct PiecePoint
    {
        bool inLeftPiece = true;
        int index = 0;
    };
    static PiecePoint pieceOfCutPoint(int cutPointIndex, int leftPieceCount);
};
