#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

#include "numerics/curveview.h"

// The request of the outside alignment service: {"requestData":
// {"curveList": [{"curveData": {"x": [...], "y": [...]}, "isInLogAxis": ...,
// "name": ...}, ...]}}, one element per curve in the order given, every point
// as stored.
//
// body() writes the indented JSON text directly from the curves' points, byte
// for byte what QJsonDocument::toJson(Indented) makes of object() for the
// same curves, without building the JSON values first.
class ServiceRequest
{
public:
    struct Curve
    {
        QString name; // as sent (nameAsSent)
        CurveView points;
        bool isInLogAxis = false;
    };

    // Empty when the text would not fit in one byte array (2 GiB).
    static QByteArray body(const QVector<Curve>& curves);
    // Without withLogAxisFlag the elements carry no "isInLogAxis" (the
    // earlier form of the request).
    static QJsonObject object(const QVector<Curve>& curves, bool withLogAxisFlag = true);

    // The name a local curve is sent under. A local name that is some
    // curve's API name goes out with "_old" appended unless it maps to
    // itself, so that the reply cannot mistake it for that curve; else the
    // local-to-API table's name, else the name itself.
    static QString nameAsSent(const QString& name, const QJsonObject& apiToLocalTable,
                              const QJsonObject& localToApiTable);

    // One number as the JSON text writes it: the shortest digits that read
    // back to the same double, in plain form for integral values below 2^64
    // and otherwise by the rule of the 'g' format; non-finite values as
    // null. Writes at most 32 characters at out and returns the end.
    static char* writeNumber(char* out, double value);
    // A JSON string literal with the quotes, escaped as the JSON text does.
    static QByteArray quoted(const QString& text);
};
