#pragma once

#include <QVector>
#include <functional>

// The numeric core of math mode: smoothing passes, resampling through a
// natural cubic spline on an even grid, and noise of a given figure. Every
// call starts again from the saved points, so a panel change never adds up.
class MathMode
{
public:
    struct Settings
    {
        double newCount = 500;    // new number of points, truncated toward zero
        double noiseFigure = 120; // dB; from 119 on no noise is added
        double smoothPasses = 0;  // truncated toward zero
        bool logScale = false;    // the main value axis is logarithmic
        bool keepSavedKeys = false; // merge or snap the grid onto the saved keys
    };

    struct Result
    {
        bool ok = false;
        QVector<double> keys;
        QVector<double> values;
        double step = 0.0; // the grid's pitch
    };

    // The noise figure from which on nothing is added.
    static constexpr double noiselessFigure = 119.0;

    // Positions of newPoints merged with or snapped onto originalPoints
    // (both ascending): as many entries as newPoints.
    static QVector<double> pointMapping(const QVector<double>& originalPoints,
                                        QVector<double> newPoints);

    // passes rounds of the three-point mean, the ends weighted 2:1.
    static void smooth(QVector<double>& values, int passes);

    // The amplitude of the noise for the transformed values' extremes.
    static double noiseAmplitude(double top, double bottom, double noiseFigure, bool logScale);

    // Resamples saved points (ascending keys). Refused (ok false) for fewer
    // than 5 saved points, fewer than 2 new points or points the spline
    // refuses. draw() gives 0..32767 for every noisy point.
    static Result resample(const QVector<double>& keys, const QVector<double>& values,
                           const Settings& settings, const std::function<int()>& draw);

    // The linear map of keys and values: x * p1 + p3, y * p2 + p4. The output
    // vectors are sized to the input.
    static void userDefinedMap(double p1, double p2, double p3, double p4,
                               const QVector<double>& inX, const QVector<double>& inY,
                               QVector<double>& outX, QVector<double>& outY);

    // Where the background level line goes for the curve math mode works on:
    // a Y1 level stays while strictly inside the Y1 range; on Y2 it is carried
    // over by the log line through the two ranges' ends and kept while
    // strictly inside the Y2 range; otherwise it goes halfway, in decades,
    // between the axis's centre and its top. Curves on a third axis get none.
    struct AxisRange
    {
        double lower = 0;
        double upper = 0;
        double centre = 0;
    };
    struct LevelLine
    {
        int axis = 0; // 1 or 2; 0: no line
        double level = 0;
    };
    static LevelLine backgroundLevelLine(double y1Level, int curveAxis, const AxisRange& y1,
                                         const AxisRange& y2);
};
