#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVector>
#include <functional>

// The project document: the JSON text of a chart's curves, the axis scale
// state and the labels. Written in one buffered pass, byte for byte as
// QJsonDocument::toJson(Indented) writes the same object (members in key
// order, four blanks per level); read by a parser that puts the point lists
// of the curves straight into vectors, so a large project never becomes a
// tree of JSON values.
class ProjectDocument
{
public:
    // The most reference lines one file may bring (a project, a workbook's
    // REFERENCE sheet or the RefLine rows of its LABEL sheet); a file with
    // more is too large to open.
    static constexpr int maxReferenceLines = 10000;

    // One curve object as the chart describes it; the points are viewed, not copied.
    struct Curve
    {
        QString color;
        QString name;
        QString selectedColor;
        QString tooltip;
        QString type; // "curve" or "referenceLine"
        QString valueAxis; // "yAxis1", "yAxis2" or "yAxis3"
        QString xUnit;
        QString yAxis2Label;
        QString yAxisLabel;
        QString yUnit;
        bool fixed = false;
        bool visible = true;
        int group = 0;
        int scatterShape = 0;
        // The offset curve's setting kept beside the curve; written only when not empty.
        QJsonObject offsetCurve;
        double xAxisRange[2] = {0, 0};
        double yAxis2Range[2] = {0, 0};
        double yAxisRange[2] = {0, 0};
        const double* keys = nullptr;
        const double* values = nullptr;
        qsizetype count = 0;
        qsizetype stride = 1; // in doubles, between successive keys (and values)
    };
    struct InterfaceAttribute
    {
        bool isXAxisLogMode = false;
        bool isYAxis2LogMode = false;
        bool isYAxis3LogMode = false;
        bool isYAxisLogMode = false;
    };

    // The whole document text.
    static QByteArray write(const QVector<Curve>& curves, const InterfaceAttribute& attribute,
                            const QJsonArray& labelList);
    // The same text in pieces of a few megabytes, handed to sink in order; stops
    // and returns false as soon as the sink does. The sink may take the
    // piece's bytes, leaving any buffer in their place.
    using Sink = std::function<bool(QByteArray& piece)>;
    static bool write(const QVector<Curve>& curves, const InterfaceAttribute& attribute,
                      const QJsonArray& labelList, const Sink& sink);

    // Points of one "curveData" member, read by the curve reader's rule: x is
    // the first element of each entry, y the last, 0 where that is no number.
    struct Points
    {
        QVector<double> x;
        QVector<double> y;
    };
    static Points pointsOf(const QJsonValue& curveData);

    struct Parsed
    {
        // The top-level object; the objects of its "curveList" come without
        // their "curveData" member, whose points are in curveData at the same index.
        QJsonObject top;
        QVector<Points> curveData;
    };
    // Parses a JSON document whose top level is an object. With
    // splitCurveData the point lists of "curveList" go to Parsed::curveData;
    // without it the object is complete. False, with *error set, for text
    // that is no JSON object.
    static bool parse(const QByteArray& text, Parsed* result, bool splitCurveData,
                      QString* error = nullptr);

    // A label file: a project document ("curveList") without curves.
    static bool holdsLabelsAlone(const QJsonObject& top);

    // JSON text pieces as QJsonDocument writes them.
    static void appendNumber(QByteArray& out, double value);
    static void appendString(QByteArray& out, const QString& text);
    static void appendValue(QByteArray& out, const QJsonValue& value, int indent);
};
