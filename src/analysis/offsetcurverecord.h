#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

#include "numerics/numericpoint.h"

// What a project keeps of an offset curve beside each chart curve that
// draws it, so that reopening the project gives the offset curve back with
// its setting: which part the curve is, whether its keys carry the offset,
// the setting, the kind of value axis it was made on and the largest x of
// its file. Stored as the curve object's "offsetCurve" member, which readers
// that do not know it pass over.
struct OffsetCurveRecord
{
    enum class Part { Whole, Left, Right };

    Part part = Part::Whole;
    // The drawn points are the moved list (a right part, or a whole curve
    // that lies at or right of its start line).
    bool keysMoved = false;
    bool valueAxisLog = true;
    double startLinePos = 0;
    double offset = 0;
    double multiplier = 1;
    double fileMaxX = 0;
    // The label of the opened file the curve came from ("sample-3.txt"):
    // the rows of the offset manager and the element lists are grouped by
    // it. Empty in projects written before it was kept.
    QString fileName;

    // "_L", "_R", or nothing for a whole curve.
    QString suffix() const;
    // The name without the part's suffix.
    QString baseName(const QString& name) const;
    // The setting as text, the same for the two parts of one split (all but
    // the part and whether its keys moved).
    QString settingKey() const;
    // The drawn points taken back to the untouched ones.
    NumericPoints untouched(const NumericPoints& drawn) const;

    QJsonObject toJson() const;
    // The member kept for a curve whose offset curve has nothing else to
    // keep: its file label alone.
    static QJsonObject fileNameOnly(const QString& fileName);
    // The file label a member names, whether or not it holds a setting;
    // empty when it names none.
    static QString fileNameIn(const QJsonValue& value);
    // Nothing for a member that is missing or does not describe a part that
    // can be taken back (a factor of 0 on a logarithmic axis, a left part
    // said to be moved, numbers that are not finite).
    static std::optional<OffsetCurveRecord> fromJson(const QJsonValue& value);
};
