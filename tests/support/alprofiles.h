#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class QCPGraph;
class VorlixWorkbench;

// Generated depth profiles of one layered Al/In/Ga/C structure, as several
// measurements of it see it: each measurement samples the same layers on its
// own depth scale (a sputter rate and a surface offset), so the alignment
// procedures have something to bring together. Depths are in nm, values in
// counts (Al, In) or atoms/cm3 (Ga, C), for a logarithmic value axis.
struct LayerStack
{
    // Al-rich layers: flat tops (half width alTopHalfWidth) with ramps of
    // alRampWidth down to a noisy background of 30 to 32 counts.
    QVector<double> alPeaks{400, 750, 1100, 1450};
    QVector<double> alHeights; // counts at the tops; 1e5 for each when empty
    double alTopHalfWidth = 8;
    double alRampWidth = 15;
    // Ga: a flat 2e22 with flat pot holes of 2e20 (half width gaHoleHalfWidth)
    // where the Ga content drops; 5e21 in the first gaSurfaceDepth nm.
    QVector<double> gaHoles{750, 1100, 1450};
    double gaSurfaceDepth = 40;
    double gaHoleHalfWidth = 12;
    // In quantum wells: flat tops of 1e4 counts (half width 3) on shoulders
    // of 500 (half width 6) over a background of 10 to 12 counts.
    QVector<double> inWells{300, 320, 340};
    // C: a flat 1e17 with V-shaped dips (half width 6) of cDipDecades each
    // (one decade when not given); a faint rise with depth keeps every dip's
    // bottom a single lowest point.
    QVector<double> cDips{316, 336, 356};
    QVector<double> cDipDecades;
    double end = 1800;
};

// Measured depth = scale x true depth + offset, sampled every step from 0;
// every value is read valueScale times as high.
struct Measurement
{
    double scale = 1.0;
    double offset = 0.0;
    double step = 5.0;
    double valueScale = 1.0;
};

struct ProfilePoints
{
    QVector<double> keys;
    QVector<double> values;
};

ProfilePoints alProfilePoints(const LayerStack& stack, const Measurement& m = Measurement());
ProfilePoints gaProfilePoints(const LayerStack& stack, const Measurement& m = Measurement());
ProfilePoints inProfilePoints(const LayerStack& stack, const Measurement& m = Measurement());
ProfilePoints cProfilePoints(const LayerStack& stack, const Measurement& m = Measurement());

// The measured depth of a true depth.
inline double measuredDepth(double trueDepth, const Measurement& m)
{
    return m.scale * trueDepth + m.offset;
}

// Adds "<element>-<id>" for each element of the list ("Al", "In", "Ga", "C")
// at the end of plot order, in the list's order; with grouped the curves of
// the measurement form one group. Returns them in that order.
QList<QCPGraph*> addMeasurement(VorlixWorkbench* wb, const QString& id, const LayerStack& stack,
                                const Measurement& m = Measurement(),
                                const QStringList& elements = {"Al", "In", "Ga", "C"},
                                bool grouped = true);
