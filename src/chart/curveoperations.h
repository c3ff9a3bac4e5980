#pragma once

#include <QVector>

#include <QColor>
#include <QList>
#include <QString>
#include <memory>

class CurveAttributeStore;
class CurveOperationsHost;
class CurveStore;
class KeyColumns;
class QCPGraph;
class QCPGraphData;
class ReferenceLineSet;
class TessalinePlot;

// The arithmetic on the chart's curves: the shift and scale of a curve's
// values or keys (one curve, the selection, a curve's group), the magnify
// of values by a power and of keys about one, two or three lines, the
// lookups of the pieces beside a split line, and the duplicate of a curve.
// "Fixed" curves are left alone by the shifts and scales; none of them
// records an undo snapshot: the caller does. The source-and-target forms
// read an untouched source and write the named chart curve, so factors never
// accumulate; the two-line form works in place.
class CurveOperations
{
public:
    CurveOperations(TessalinePlot* plot, CurveStore& curves, CurveAttributeStore& attributes,
                    ReferenceLineSet& lines, std::unique_ptr<CurveOperationsHost> host);
    ~CurveOperations();
    CurveOperations(const CurveOperations&) = delete;
    CurveOperations& operator=(const CurveOperations&) = delete;

    // --- Shift ---
    // The values between the two keys move by delta (a factor on a log axis).
    void shiftValues(QCPGraph* curve, double delta, double fromKey = -1e20, double toKey = 1e20);
    // The same between each pair of boundaries; lists of unequal length move nothing.
    void shiftValues(QCPGraph* curve, double delta, QList<double>* fromKeys,
                     QList<double>* toKeys);
    void shiftSelectedValues(double delta);
    // key - delta; a vertical reference line keeps both its points.
    void shiftKeys(QCPGraph* curve, double delta);
    void shiftSelectedKeys(double delta);
    // The curve's group moves along the keys (Qt::Horizontal) or values,
    // from a clean selection and with one redraw.
    void shiftGroup(QCPGraph* curve, Qt::Orientation along, double delta);

    // --- Scale ---
    // A power on a log value axis, a factor on a linear one.
    void scaleValues(QCPGraph* curve, double power, double factor);
    void scaleKeys(QCPGraph* curve, double power, double factor, double line);

    // --- Magnify ---
    // The named curve takes the source's values to the power scale.
    void magnifyValues(QCPGraph* source, const QString& targetName, double scale);
    // Each source "A:B" of the list writes into the chart curve B.
    void magnifyGroupValues(QList<QCPGraph*>* sources, double scale);
    // The named curve takes the source's keys stretched about the line.
    void magnifyKeysAbout(QCPGraph* source, const QString& targetName, double scale, double line);
    void magnifyGroupKeys(QList<QCPGraph*>* sources, double scale, double line = 0);
    // The keys between the two lines stretch by scale, in place.
    void magnifyKeys(QCPGraph* curve, double scale, double effectLine = 0, double endLine = 1e20);
    void magnifyEachKeys(QList<QCPGraph*>* curves, double scale, double effectLine,
                         double endLine);
    // The same about three lines, from the source into the named curve.
    void magnifyKeysBetween(QCPGraph* source, const QString& targetName, double scale,
                            double effectLine, double inbetweenLine, double endLine);
    // For every source of the list, side by side and drawn once; copyKeys:
    // the keys of the sources, where the caller kept them.
    void magnifyGroupKeysBetween(QList<QCPGraph*>* sources, double scale, double effectLine = 0,
                                 double inbetweenLine = -1, double endLine = -1,
                                 const KeyColumns* copyKeys = nullptr);

    // --- Pieces of split curves ---
    // The curve containing the name whose first key is nearest the line.
    QCPGraph* pieceBeside(const QString& curveName, QCPGraph* splitLine) const;
    QCPGraph* pieceBeside(const QString& curveName, double linePos) const;
    // The first curve containing the name that the line cuts.
    QCPGraph* pieceCutBy(const QString& curveName, double linePos) const;
    // The index of the first point of the named curve at or after pos.
    int cutIndex(const QString& curveName, double pos) const;
    // A new chart curve with the points, on the curve's axes, in its look and
    // with its record: the right piece of a split.
    QCPGraph* addSplitPieceRight(QCPGraph* curve, const QString& name,
                                 QVector<QCPGraphData> points);

    // --- New curves ---
    // A chart curve copying the named one; newName, when given, renames it.
    QCPGraph* duplicate(const QString& curveName, const QColor& color = QColor(0, 0, 0, 255),
                        const QString& newName = QString());
    // The made curve named and drawn bare, its marker shape recorded.
    void dressAsHidden(QCPGraph* curve, const QString& name, int scatterStyle = 5);

private:
    bool isProtected(QCPGraph* curve) const;
    void chartRedraw();

    TessalinePlot* m_plot;
    CurveStore& m_curves;
    CurveAttributeStore& m_attributes;
    ReferenceLineSet& m_lines;
    std::unique_ptr<CurveOperationsHost> m_host;
};
