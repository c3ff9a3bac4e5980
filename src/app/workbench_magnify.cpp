// The magnify slots, kept by name for the windows, files and step executor;
// the work is the curve operations' (src/chart/curveoperations.h).
#include "app/vorlixworkbench.h"

#include "chart/curveoperations.h"

// Sends requests to scale curve values (y) or keys (x) to the curve operations object, one slot
// for a single curve and one for a group in each variant. The slots add no checks and keep the
// argument order. Scale and line positions are all plain doubles, so the compiler would not notice
// two of them swapped.
void VorlixWorkbench::setMagnify_for_Curve_yAxis(QCPGraph* originalCurve, QString curveName,
                                                 double scale_y)
{
    m_curveOperations->magnifyValues(originalCurve, curveName, scale_y);
}

void VorlixWorkbench::setMagnify_for_GroupedCurve_yAxis(QList<QCPGraph*>* originalCurve,
                                                        double scale_y)
{
    m_curveOperations->magnifyGroupValues(originalCurve, scale_y);
}

void VorlixWorkbench::setMagnify_for_Curve_xAxis(QCPGraph* originalCurve, QString curveName,
                                                 double scaleX, double effectLine)
{
    m_curveOperations->magnifyKeysAbout(originalCurve, curveName, scaleX, effectLine);
}

// The list is handed on by pointer and not stored here; it has to stay valid during the call.
void VorlixWorkbench::setMagnify_for_GroupedCurve_xAxis(QList<QCPGraph*>* originalCurve,
                                                        double scale_x, double line)
{
    m_curveOperations->magnifyGroupKeys(originalCurve, scale_x, line);
}

// Unlike the other single-curve slots this one takes no curve name, only the graph itself.
void VorlixWorkbench::setMagnify_for_Curve_xAxis_twoLines(QCPGraph* curveGoingToBeChanged,
                                                          double scaleX, double effectLine,
                                                          double endLine)
{
    m_curveOperations->magnifyKeys(curveGoingToBeChanged, scaleX, effectLine, endLine);
}

// Goes to magnifyEachKeys, whereas the other grouped slots go to a magnifyGroup method; keep that
// difference in mind when changing them together.
void VorlixWorkbench::setMagnify_for_GroupedCurve_xAxis_twoLines(QList<QCPGraph*>* curves,
                                                                 double scaleX, double effectLine,
                                                                 double endLine)
{
    m_curveOperations->magnifyEachKeys(curves, scaleX, effectLine, endLine);
}

void VorlixWorkbench::setMagnify_for_Curve_xAxis_threeLines(QCPGraph* originalCurve,
                                                            QString curveName, double scale_x,
                                                            double effectLine, double inbetweenLine,
                                                            double endLine)
{
    m_curveOperations->magnifyKeysBetween(originalCurve, curveName, scale_x, effectLine,
                                          inbetweenLine, endLine);
}

void VorlixWorkbench::setMagnify_for_GroupedCurve_xAxis_threeLines(
    QList<QCPGraph*>* originalCurve, double scale_x, double effectLine, double inbetweenLine,
    double endLine, const KeyColumns* copyKeys)
{
    // copyKeys is passed on untouched, and as a pointer to const it cannot be used to alter the
    // caller's columns.
    m_curveOperations->magnifyGroupKeysBetween(originalCurve, scale_x, effectLine, inbetweenLine,
                                               endLine, copyKeys);
}
