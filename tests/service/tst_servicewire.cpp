/*
 * Checks how the alignment service's messages are built, read and judged, with no server and no
 * network. Qt Test runs a function whose name ends in _data first, then its partner once for each
 * row added there, with QFETCH picking up the columns by name. The request is compared byte for
 * byte with Qt's own JSON text and read back; replies go from raw bytes to a status, a check and
 * then arrow objects. Arrows built by ServiceArrows belong to the test, which deletes them. The
 * tests hand nothing to one another, so they can run singly.
 */
#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <random>

#include "arrows/arrowdata.h"
#include "service/servicearrows.h"
#include "service/serviceendpoints.h"
#include "service/servicereply.h"
#include "service/servicerequest.h"
#include "service/servicerequestreader.h"

// The wire format of the alignment service: the request text, the reply
// statuses and checks, the failure texts, the arrow readers and filters.
class TestServiceWire : public QObject
{
    Q_OBJECT
private slots:
    void requestBodyIsQtsIndentedJson_data();
    void requestBodyIsQtsIndentedJson();
    void requestReadsBack();
    void requestReaderRefuses_data();
    void requestReaderRefuses();
    void status_data();
    void status();
    void failureReport();
    void requestId_data();
    void requestId();
    void untrustedReplies_data();
    void untrustedReplies();
    void namesMappedBack();
    void filtersKeepOnlyTheFirstArrow();
    void filterCases_data();
    void filterCases();
    void positions_data();
    void positions();
    void yaxisItem();
    void arrowText();
    void dumps();
    void alignMethodTable_data();
    void alignMethodTable();
    void hostsAndSchemes_data();
    void hostsAndSchemes();
};

namespace {

// Builds an arrow as the service would send it, from (1, 2) to (3, 4). Callers vary the names, the
// score and the flag, so a test that changes one of them knows the rest of the arrow is
// acceptable. The score defaults to 1 and the arrow to not deduped.
QJsonObject arrowObject(const QString& start, const QString& end, double score = 1,
                        bool deduped = false)
{
    return QJsonObject{{"startCurve", start},          {"endCurve", end},
                       {"startPos", QJsonArray{1, 2}}, {"endPos", QJsonArray{3, 4}},
                       {"matchScore", score},          {"deduped", deduped}};
}

// Turns arrows into short texts such as "Al-3>Al-1", so that one comparison covers both the number
// of arrows and their order. The pointers are only read; deleting the arrows stays with the
// caller.
QList<QString> arrowPairs(const QList<ArrowData*>& arrows)
{
    QList<QString> pairs;
    for (ArrowData* arrow : arrows)
        pairs << arrow->getStartCurveName() + ">" + arrow->getEndCurveName();
    return pairs;
}

} // namespace

// The rows go from no curve at all to 20000 points. The copies column says how often the same
// curve is repeated in the request, which brings in the commas between curves as well as those
// between numbers.
void TestServiceWire::requestBodyIsQtsIndentedJson_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("log");
    QTest::addColumn<int>("copies");
    QTest::newRow("no curves") << QVector<double>() << QVector<double>() << "" << false << 0;
    QTest::newRow("curve without points")
        << QVector<double>() << QVector<double>() << "Al-1" << false << 1;
    QTest::newRow("log curve") << QVector<double>{0, 5, 12.5} << QVector<double>{3e17, 1e20, 0.5}
                               << "Ga-2" << true << 2;
    // The name mixes a letter outside ASCII, a quote, a tab, a backslash and a control character,
    // which JSON text does not all write in the same way. The value is negative zero, whose sign
    // has to come out just as Qt writes it.
    QTest::newRow("odd name") << QVector<double>{1} << QVector<double>{-0.0}
                              << QString::fromUtf8("Å \"q\"\t\\\x01") << false << 1;
    // Numbers of every size, as the shortest form that reads back.
    std::mt19937_64 draw(42);
    // The generator above has a fixed seed, so a failing number turns up again on the next run.
    // Drawing the power of ten evenly from -30 to 30 spreads the values over all sizes; drawing
    // the values themselves evenly would leave hardly any small ones.
    std::uniform_real_distribution<double> exponent(-30, 30);
    std::uniform_real_distribution<double> mantissa(1, 10);
    QVector<double> keys;
    QVector<double> values;
    for (int i = 0; i < 20000; ++i) {
        keys << i * 0.05;
        double v = mantissa(draw) * std::pow(10.0, exponent(draw));
        // The test for 3 comes first: i = 3 and i = 15 give rounded whole numbers, i = 5 and i =
        // 10 negative ones, and i = 4 keeps the drawn value. Whole numbers matter because they may
        // be written without a fraction or an exponent.
        values << (i % 3 == 0 ? std::round(v) : i % 5 == 0 ? -v : v);
    }
    // JSON has no number for NaN and Qt writes null in its place, so the request text must do the
    // same. Only this byte comparison uses the row; the reading test keeps to finite numbers.
    values[0] = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("numbers") << keys << values << "C-1" << true << 1;
}

// The same curves are written in two ways, directly as text by body() and through a QJsonObject by
// object(), and both must give the same bytes. A change to the layout of one has to be made in the
// other too.
void TestServiceWire::requestBodyIsQtsIndentedJson()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(QString, name);
    QFETCH(bool, log);
    QFETCH(int, copies);
    QVector<ServiceRequest::Curve> curves;
    // Only the first copy carries the log flag. With two copies the request therefore holds one
    // curve with the flag set and one without, and a flag taken from the wrong curve shows up.
    for (int i = 0; i < copies; ++i)
        curves.append({name, CurveView::ofVectors(keys, values), log && i == 0});
    const QByteArray body = ServiceRequest::body(curves);
    const QByteArray qt =
        QJsonDocument(ServiceRequest::object(curves)).toJson(QJsonDocument::Indented);
    // The sizes are compared first because that failure prints two short numbers. The text itself
    // is checked with QVERIFY, which does not print the long contents.
    QCOMPARE(body.size(), qt.size());
    QVERIFY(body == qt);
}

// Writes curves with ServiceRequest::body() and reads them with ServiceRequestReader::read(),
// which returns an empty text on success. The numbers must come back exactly equal, not merely
// close, so the written digits have to be enough to restore each double.
void TestServiceWire::requestReadsBack()
{
    const QVector<double> keys{0, 5, 12.5, 1e-7};
    const QVector<double> values{3e17, 1e20, 0.5, -2};
    // The second curve swaps the two lists of the first. If the reader mixed up keys and values,
    // or filled one curve from the other, the comparisons below would fail.
    const QVector<ServiceRequest::Curve> curves{
        {"Al-1", CurveView::ofVectors(keys, values), false},
        {QString::fromUtf8("Si-1 \"Å\"\n"), CurveView::ofVectors(values, keys), true}};
    QVector<ServiceRequestReader::Curve> read;
    const QByteArray body = ServiceRequest::body(curves);
    QCOMPARE(ServiceRequestReader::read(body.constData(), size_t(body.size()), read), QString());
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(0).name, QStringLiteral("Al-1"));
    QCOMPARE(read.at(0).keys, keys);
    QCOMPARE(read.at(0).values, values);
    QCOMPARE(read.at(0).isInLogAxis, false);
    QCOMPARE(read.at(1).name, QString::fromUtf8("Si-1 \"Å\"\n"));
    QCOMPARE(read.at(1).keys, values);
    QCOMPARE(read.at(1).isInLogAxis, true);
    // Compact text, escapes and keys the request does not use.
    const QByteArray compact = R"({"extra":[1,{"a":null}],"requestData":{"curveList":[)"
                               R"({"name":"\u00c5\ud83d\ude00","curveData":{"y":[2],"x":[1]}}]}})";
    QCOMPARE(ServiceRequestReader::read(compact.constData(), size_t(compact.size()), read),
             QString());
    QCOMPARE(read.at(0).name, QString::fromUtf8("Å😀"));
    QCOMPARE(read.at(0).keys, QVector<double>{1});

    // A request of many megabytes, its lists written and read side by side.
    QVector<QVector<double>> columns(16);
    // Even columns serve as keys and rise evenly; odd columns serve as values and swing between
    // about -1e17 and 1e17. Adding c makes every column different, so lists that end up in the
    // wrong place after being read side by side are noticed.
    for (int c = 0; c < columns.size(); ++c)
        for (int i = 0; i < 40000; ++i)
            columns[c].append(c % 2 ? 1e17 * std::sin(i + c) : i * 0.37 + c);
    QVector<ServiceRequest::Curve> many;
    // Each step takes two columns, so 16 columns give the 8 curves E0-1, E2-1 up to E14-1. The log
    // flag is set on every second one, starting with E0-1.
    for (int c = 0; c < columns.size(); c += 2)
        many.append({QString("E%1-1").arg(c), CurveView::ofVectors(columns[c], columns[c + 1]),
                     c % 4 == 0});
    // Written side by side too, byte for byte Qt's text.
    const QByteArray large = ServiceRequest::body(many);
    // Guards the test itself: the text must really be large for this part to mean anything. The
    // 640000 numbers need a little over 26 bytes each to pass 16 MiB, and much of that is the
    // indentation in front of each number.
    QVERIFY(large.size() > 16 * 1024 * 1024);
    QVERIFY(large == QJsonDocument(ServiceRequest::object(many)).toJson(QJsonDocument::Indented));
    QCOMPARE(ServiceRequestReader::read(large.constData(), size_t(large.size()), read), QString());
    QCOMPARE(read.size(), many.size());
    // Curve c was built from columns 2c and 2c + 1, so curve 3 must hold columns 6 and 7. The
    // order of the curves has to survive even though their lists are read side by side.
    for (int c = 0; c < many.size(); ++c) {
        QCOMPARE(read.at(c).name, many.at(c).name);
        QCOMPARE(read.at(c).keys, columns[2 * c]);
        QCOMPARE(read.at(c).values, columns[2 * c + 1]);
        QCOMPARE(read.at(c).isInLogAxis, many.at(c).isInLogAxis);
    }
}

// Each row pairs a faulty text with the exact message. Byte positions count from 0: in the rows
// that open a list with "x":[ the bracket is byte 47, so a fault in the first element is told at
// byte 48 and one in the second, after a one-digit number and a comma, at byte 50.
void TestServiceWire::requestReaderRefuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << QByteArray() << "invalid request at byte 0: unexpected character";
    QTest::newRow("no curve list") << QByteArray(R"({"requestData":{}})")
                                   << R"(invalid request: no "requestData"."curveList")";
    // The two lists are well formed on their own, so this fault is found by comparing their
    // lengths. The message names the curve by its index, as there is no single byte to point at.
    QTest::newRow("uneven curve")
        << QByteArray(R"({"requestData":{"curveList":[{"curveData":{"x":[1,2],"y":[1]}}]}})")
        << "invalid request: curve 0 has 2 keys and 1 values";
    QTest::newRow("not a number")
        << QByteArray(R"({"requestData":{"curveList":[{"curveData":{"x":["1"]}}]}})")
        << "invalid request at byte 48: number expected";
    QTest::newRow("infinity")
        << QByteArray(R"({"requestData":{"curveList":[{"curveData":{"x":[-inf]}}]}})")
        << "invalid request at byte 48: number expected";
    // The position is the length of the text: the opening quote is byte 37, the two letters are 38
    // and 39, and the text ends at 40. The end of the input is told, not the start of the string.
    QTest::newRow("unterminated") << QByteArray(R"({"requestData":{"curveList":[{"name":"Al)")
                                  << "invalid request at byte 40: unterminated string";
    QTest::newRow("trailing text") << QByteArray(R"({"requestData":{"curveList":[]}} x)")
                                   << "invalid request: text after the object";
    // Despite its 200 brackets this text fails at its first byte, because the outermost value must
    // be an object. The next row puts the brackets inside an object to reach the limit on nesting.
    QTest::newRow("too deep") << QByteArray(200, '[')
                              << "invalid request at byte 0: unexpected character";
    QByteArray deep = R"({"a":)" + QByteArray(70, '[') + QByteArray(70, ']') + "}";
    // The text before the brackets takes 5 bytes, so byte 69 is the 65th bracket: the object and
    // 64 lists inside it are accepted, and one list more is refused. The limit keeps the nesting
    // of a request from growing without bound.
    QTest::newRow("nested too deep") << deep << "invalid request at byte 69: nested too deep";
    // The lists of numbers are read after the text around them; the first
    // fault in the text is still the one told.
    QTest::newRow("list fault before a broken end")
        << QByteArray(R"({"requestData":{"curveList":[{"curveData":{"x":[1,x]}} )")
        << "invalid request at byte 50: number expected";
    QTest::newRow("second list's fault")
        << QByteArray(R"({"requestData":{"curveList":[{"curveData":{"x":[1],"y":[2,,3]}}]}})")
        << "invalid request at byte 58: number expected";
    // The bracket inside the string must not be taken for the end of the list. The fault is the
    // quote at byte 50, where a number should begin.
    QTest::newRow("string holding ]")
        << QByteArray(R"({"requestData":{"curveList":[{"curveData":{"x":[1,"]"]}}]}})")
        << "invalid request at byte 50: number expected";
    QTest::newRow("list in a list")
        << QByteArray(R"({"requestData":{"curveList":[{"curveData":{"x":[[1]]}}]}})")
        << "invalid request at byte 48: number expected";
    // Both numbers are fine and the text stops at byte 51, where a comma or a closing bracket
    // would have to follow. That is why the message speaks of a character and not of a number.
    QTest::newRow("list without end")
        << QByteArray(R"({"requestData":{"curveList":[{"curveData":{"x":[1,2)")
        << "invalid request at byte 51: unexpected character";
}

void TestServiceWire::requestReaderRefuses()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    QVector<ServiceRequestReader::Curve> curves;
    QCOMPARE(ServiceRequestReader::read(text.constData(), size_t(text.size()), curves), error);
}

// The status must match exactly: lower case or a leading blank makes it a failure. A body that is
// empty, not JSON, or JSON without an object at the top also ends as Failed, so a caller gets a
// definite answer for each of these bodies and does not wait on.
void TestServiceWire::status_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::newRow("DONE") << QByteArray(R"({"status":"DONE"})") << int(ServiceReply::Done);
    QTest::newRow("DONE_PARTIAL") << QByteArray(R"({"status":"DONE_PARTIAL"})")
                                  << int(ServiceReply::Done);
    QTest::newRow("done") << QByteArray(R"({"status":"done"})") << int(ServiceReply::Failed);
    QTest::newRow("PROCESSING") << QByteArray(R"({"status":"PROCESSING"})")
                                << int(ServiceReply::Processing);
    QTest::newRow("blank PROCESSING")
        << QByteArray(R"({"status":" PROCESSING"})") << int(ServiceReply::Failed);
    QTest::newRow("no status") << QByteArray(R"({"requestId":"a"})") << int(ServiceReply::Failed);
    QTest::newRow("empty body") << QByteArray() << int(ServiceReply::Failed);
    QTest::newRow("not JSON") << QByteArray("<html>502</html>") << int(ServiceReply::Failed);
    QTest::newRow("array") << QByteArray(R"(["DONE"])") << int(ServiceReply::Failed);
}

void TestServiceWire::status()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QCOMPARE(int(ServiceReply::status(ServiceReply::parse(body))), status);
}

// The report always has four lines in this order. Empty parts keep their label and the blank after
// it, so text that looks for "RequestId: " finds it even when the id is unknown.
void TestServiceWire::failureReport()
{
    QCOMPARE(ServiceReply::failureReport("Pruv", "model crashed", "r-1"),
             QStringLiteral("Status: FAIL\nAPI_Creator: Pruv\nErrorMessage: model crashed\n"
                            "RequestId: r-1"));
    QCOMPARE(ServiceReply::failureReport("RoRuz", "", ""),
             QStringLiteral("Status: FAIL\nAPI_Creator: RoRuz\nErrorMessage: \nRequestId: "));
}

// An id ends up as the last part of the address that is polled, so it may hold only characters
// that need no escaping there. Slashes and question marks would change which address is meant, and
// "." and ".." are steps within a path; "..." is an ordinary name and passes. The length may be
// 128 at most.
void TestServiceWire::requestId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("valid");
    QTest::newRow("hex") << "3f9a0c" << true;
    QTest::newRow("unreserved") << "A-z_0.9~" << true;
    QTest::newRow("128") << QString(128, 'a') << true;
    QTest::newRow("129") << QString(129, 'a') << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("path") << "../../admin" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("three dots") << "..." << true;
    QTest::newRow("query") << "a?b=1" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("space") << "a b" << false;
    QTest::newRow("non-ASCII") << QString::fromUtf8("Å") << false;
}

void TestServiceWire::requestId()
{
    QFETCH(QString, id);
    QFETCH(bool, valid);
    QCOMPARE(ServiceReply::isValidRequestId(id), valid);
    // The address is the base with the id put straight behind it, with no separator added and
    // nothing escaped. The base must therefore end in a slash, and the id must have passed
    // isValidRequestId() first.
    if (valid)
        QCOMPARE(ServiceReply::pollUrl("http://h:4002/return/", id), "http://h:4002/return/" + id);
}

// Each row expects the reason a reply is refused, or an empty text if it may be used. Only the
// names Al-1 and Al-2 count as sent, so any other name in an arrow is a fault.
void TestServiceWire::untrustedReplies_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<QString>("reason");
    const QJsonObject good = arrowObject("Al-2", "Al-1");
    auto done = [](const QJsonValue& arrows) {
        return QJsonObject{{"status", "DONE"}, {"arrowList", arrows}};
    };
    // Puts an intact arrow in front of the changed one. The messages must then speak of arrow 1,
    // which shows that checking goes on past the first element and that the index counts from 0.
    auto with = [&good](const QString& key, const QJsonValue& value) {
        QJsonObject arrow = good;
        arrow.insert(key, value);
        return QJsonArray{good, arrow};
    };
    QTest::newRow("good") << done(QJsonArray{good}) << "";
    // The list here is a number, which would be refused in a DONE reply. With the status FAIL it
    // is passed over, so the failure itself can still be reported.
    QTest::newRow("failure replies are not read")
        << QJsonObject{{"status", "FAIL"}, {"arrowList", 3}} << "";
    QTest::newRow("list not an array")
        << done(QJsonObject()) << R"(invalid reply: "arrowList" is not an array)";
    QTest::newRow("element not an object")
        << done(QJsonArray{good, 7}) << "invalid reply: arrow 1 is not an object";
    QTest::newRow("name not sent") << done(with("endCurve", "Zn-9"))
                                   << "invalid reply: arrow 1 names a curve that was not sent";
    QTest::newRow("missing name") << done(QJsonArray{QJsonObject{{"startCurve", "Al-1"}}})
                                  << "invalid reply: arrow 0 names a curve that was not sent";
    QTest::newRow("position not numbers") << done(with("startPos", QJsonArray{1, "x"}))
                                          << R"(invalid reply: arrow 1 has no finite "startPos")";
    QTest::newRow("empty position")
        << done(with("endPos", QJsonArray())) << R"(invalid reply: arrow 1 has no finite "endPos")";
    QTest::newRow("score not a number") << done(with("matchScore", "high"))
                                        << R"(invalid reply: arrow 1 has no finite "matchScore")";
    // 1e12 is a whole number but larger than 2147483647, the most a 32-bit int holds. Being whole
    // is not enough; the id has to fit as well.
    QTest::newRow("huge action id")
        << done(with("actionId", 1e12)) << R"(invalid reply: arrow 1 has no integer "actionId")";
    QTest::newRow("deduped not a flag")
        << done(with("deduped", 1)) << "invalid reply: arrow 1 has a key of the wrong type";
    QJsonArray many;
    // The loop runs up to and including maxItems, which gives 100001 good arrows, one more than
    // allowed. The number of items alone is the reason for refusing them.
    for (int i = 0; i <= ServiceReply::maxItems; ++i)
        many.append(good);
    QTest::newRow("too many arrows")
        << done(many) << R"(invalid reply: more than 100000 items in "arrowList")";
    // The range is given as the text "1,2" and not as a list of two numbers. Both curve names are
    // valid, so the check gets as far as the range.
    QTest::newRow("Y-axis range") << QJsonObject{{"status", "DONE"},
                                                 {"YaxisList",
                                                  QJsonArray{QJsonObject{{"startCurve", "Al-2"},
                                                                         {"endCurve", "Al-1"},
                                                                         {"YaxisRange", "1,2"}}}}}
                                  << R"(invalid reply: Y-axis item 0 has no finite "YaxisRange")";
}

void TestServiceWire::untrustedReplies()
{
    QFETCH(QJsonObject, reply);
    QFETCH(QString, reason);
    QCOMPARE(ServiceReply::untrustedReason(reply, {"Al-1", "Al-2"}), reason);
}

// The table leads from the name that was sent to the local one, here from Al-1 to Al-2. It applies
// to both ends of arrows and Y-axis items, but only to whole names: Al-1_old stays as it is, as
// does Ga-1, which the table lacks. Other keys of the reply pass through unchanged.
void TestServiceWire::namesMappedBack()
{
    const QJsonObject table{{"Al-1", "Al-2"}};
    const QJsonObject reply{
        {"status", "DONE"},
        {"other", 5},
        {"arrowList", QJsonArray{arrowObject("Al-1", "Ga-1"), arrowObject("Al-1_old", "Al-1"),
                                 QJsonObject{{"endCurve", "Al-1"}}}},
        {"YaxisList", QJsonArray{QJsonObject{{"startCurve", "Al-1"}, {"endCurve", "In-1"}}}}};
    const QJsonObject mapped = ServiceReply::toLocalNames(reply, table);
    const QJsonArray arrows = mapped.value("arrowList").toArray();
    QCOMPARE(arrows.at(0).toObject().value("startCurve").toString(), QStringLiteral("Al-2"));
    QCOMPARE(arrows.at(0).toObject().value("endCurve").toString(), QStringLiteral("Ga-1"));
    QCOMPARE(arrows.at(1).toObject().value("startCurve").toString(), QStringLiteral("Al-1_old"));
    QCOMPARE(arrows.at(1).toObject().value("endCurve").toString(), QStringLiteral("Al-2"));
    // A missing name is written as null.
    QVERIFY(arrows.at(2).toObject().value("startCurve").isNull());
    QCOMPARE(mapped.value("YaxisList").toArray().at(0).toObject().value("startCurve").toString(),
             QStringLiteral("Al-2"));
    QCOMPARE(mapped.value("other").toInt(), 5);
}

// All filters are on at once, and each arrow after the first fails just the one named beside it.
// The first has a score equal to the threshold, so the limit itself still counts as good enough.
void TestServiceWire::filtersKeepOnlyTheFirstArrow()
{
    ServiceArrows::Filters filters;
    filters.matchScoreThreshold = 0.5;
    filters.includeList =
        QJsonArray{QJsonObject{{"startCurveName", "Al-*"}, {"endCurveName", "Al-1"}}};
    filters.dedupedNeeded = true;
    const QJsonArray objects{arrowObject("Al-3", "Al-1", 0.5),     // kept
                             arrowObject("Al-3", "Al-1", 0.49),    // score
                             arrowObject("Al-3", "Ga-1", 2),       // include list
                             arrowObject("Al-3", "Al-1", 2, true), // deduped
                             arrowObject("Al-1", "Al-1", 2)};      // equal names
    const QList<ArrowData*> arrows = ServiceArrows::filteredArrows(objects, filters);
    QCOMPARE(arrowPairs(arrows), QList<QString>{"Al-3>Al-1"});
    QCOMPARE(arrows.first()->getMatchScore(), 0.5);
    qDeleteAll(arrows);
}

// Looks at one filter at a time with a single arrow. A threshold of -1 switches the score check
// off, since even a score of -5 is kept, and a missing score counts as 0. A star stands for any
// ending after a prefix such as "Al-"; at the front, as in "*-1", it is plain text and matches no
// curve here.
void TestServiceWire::filterCases_data()
{
    QTest::addColumn<double>("threshold");
    QTest::addColumn<QString>("startPattern");
    QTest::addColumn<QString>("endPattern");
    QTest::addColumn<bool>("dedupe");
    QTest::addColumn<QJsonObject>("arrow");
    QTest::addColumn<bool>("kept");
    QJsonObject noScore = arrowObject("Al-3", "Al-1");
    noScore.remove("matchScore");
    QJsonObject noDeduped = arrowObject("Al-3", "Al-1");
    noDeduped.remove("deduped");
    QTest::newRow("threshold off") << -1.0 << ""
                                   << "" << false << arrowObject("Al-3", "Al-1", -5) << true;
    QTest::newRow("score missing reads 0") << 0.5 << ""
                                           << "" << false << noScore << false;
    QTest::newRow("Ga-3 to Al-1") << -1.0 << "Al-*"
                                  << "Al-1" << false << arrowObject("Ga-3", "Al-1") << false;
    QTest::newRow("Al-12 by Al-*") << -1.0 << "Al-*"
                                   << "Al-*" << false << arrowObject("Al-12", "Al-1") << true;
    QTest::newRow("exact pair") << -1.0 << "Al-3"
                                << "Al-1" << false << arrowObject("Al-3", "Al-1") << true;
    QTest::newRow("other pair") << -1.0 << "Al-3"
                                << "Al-1" << false << arrowObject("Al-2", "Al-1") << false;
    QTest::newRow("*-1 is literal") << -1.0 << "Al-3"
                                    << "*-1" << false << arrowObject("Al-3", "Al-1") << false;
    QTest::newRow("dedupe without the key") << -1.0 << ""
                                            << "" << true << noDeduped << true;
}

void TestServiceWire::filterCases()
{
    QFETCH(double, threshold);
    QFETCH(QString, startPattern);
    QFETCH(QString, endPattern);
    QFETCH(bool, dedupe);
    QFETCH(QJsonObject, arrow);
    QFETCH(bool, kept);
    ServiceArrows::Filters filters;
    filters.matchScoreThreshold = threshold;
    filters.dedupedNeeded = dedupe;
    // With no pattern the include list stays empty, and an empty list lets every pair of names
    // through. An entry with two empty patterns would be another case, so none is added.
    if (!startPattern.isEmpty())
        filters.includeList =
            QJsonArray{QJsonObject{{"startCurveName", startPattern}, {"endCurveName", endPattern}}};
    const QList<ArrowData*> arrows = ServiceArrows::filteredArrows(QJsonArray{arrow}, filters);
    QCOMPARE(arrows.size(), kept ? 1 : 0);
    qDeleteAll(arrows);
}

// The key is the first number of the position and the value the last: [1, 2, 3] gives 1 and 3, and
// a single 12.5 gives 12.5 for both. With no position at all both are 0.
void TestServiceWire::positions_data()
{
    QTest::addColumn<QJsonArray>("startPos");
    QTest::addColumn<double>("key");
    QTest::addColumn<double>("value");
    QTest::newRow("two") << QJsonArray{12.5, 3e17} << 12.5 << 3e17;
    QTest::newRow("one") << QJsonArray{12.5} << 12.5 << 12.5;
    QTest::newRow("three") << QJsonArray{1, 2, 3} << 1.0 << 3.0;
    QTest::newRow("missing") << QJsonArray() << 0.0 << 0.0;
}

void TestServiceWire::positions()
{
    QFETCH(QJsonArray, startPos);
    QFETCH(double, key);
    QFETCH(double, value);
    QJsonObject object{{"startCurve", "Al-2"},   {"endCurve", "Al-1"},
                       {"arrowCreator", "Qor"},  {"creatorColor", "#ff6c37"},
                       {"arrowSource", "model"}, {"actionId", 7}};
    // An empty list in the row stands for a key that is absent, so the object is left without
    // "startPos".
    if (!startPos.isEmpty())
        object.insert("startPos", startPos);
    std::unique_ptr<ArrowData> arrow(ServiceArrows::arrowFromObject(object));
    QVERIFY(arrow);
    QCOMPARE(arrow->getStartKey(), key);
    QCOMPARE(arrow->getStartValue(), value);
    // The object has neither "endPos" nor "matchScore", so these read as 0. The arrow also has no
    // axis yet, as one made from JSON alone knows no plot.
    QCOMPARE(arrow->getEndKey(), 0.0);
    QCOMPARE(arrow->getArrowCreator(), QStringLiteral("Qor"));
    QCOMPARE(arrow->getCreatorColor(), QStringLiteral("#ff6c37"));
    QCOMPARE(arrow->getArrowSource(), QStringLiteral("model"));
    QCOMPARE(arrow->getActionId(), 7);
    QCOMPARE(arrow->getMatchScore(), 0.0);
    QVERIFY(!arrow->getStartKeyAxis());
}

// A Y-axis item travels in an ArrowData too: the two numbers of "YaxisRange" become the start and
// end value, those of "PosRange" the start and end key. The order is kept even when the range
// falls, as from 2e4 to 1e4.
void TestServiceWire::yaxisItem()
{
    std::unique_ptr<ArrowData> item(
        ServiceArrows::yaxisFromObject({{"startCurve", "Al-2"},
                                        {"endCurve", "Al-1"},
                                        {"YaxisRange", QJsonArray{2e4, 1e4}},
                                        {"PosRange", QJsonArray{0, 900}},
                                        {"arrowCreator", "ZiDaraza"},
                                        {"actionId", 3}}));
    QVERIFY(item);
    QCOMPARE(item->getStartValue(), 2e4);
    QCOMPARE(item->getEndValue(), 1e4);
    QCOMPARE(item->getStartKey(), 0.0);
    QCOMPARE(item->getEndKey(), 900.0);
    QCOMPARE(item->getArrowCreator(), QStringLiteral("ZiDaraza"));
    QCOMPARE(item->getActionId(), 3);
    // Y-axis items keep the defaults of an arrow for what they do not carry.
    QCOMPARE(item->getArrowSource(), QStringLiteral("N/A"));
    // Equal names at both ends give a null pointer instead of an item, so callers have to check
    // the result before using it.
    QVERIFY(!ServiceArrows::yaxisFromObject({{"startCurve", "Al-1"}, {"endCurve", "Al-1"}}));
    const QList<ArrowData*> items =
        ServiceArrows::yaxisItems(QJsonArray{QJsonObject{{"startCurve", "B-1"}}});
    // Deleting the items leaves their pointers in the list, so its size can still be compared
    // afterwards. Done in this order, nothing leaks when the comparison fails and leaves the
    // function.
    qDeleteAll(items);
    QCOMPARE(items.size(), 1);
}

// Numbers in this text have six significant digits: 1234567 becomes 1.23457e+06. It is meant for
// reading, and the exact position cannot be restored from it.
void TestServiceWire::arrowText()
{
    std::unique_ptr<ArrowData> arrow(
        ServiceArrows::arrowFromObject({{"startCurve", "Al-2"},
                                        {"endCurve", "Al-1"},
                                        {"startPos", QJsonArray{12.5, 3e17}},
                                        {"endPos", QJsonArray{1234567.0, 0.1}},
                                        {"matchScore", 2.5},
                                        {"deduped", true},
                                        {"arrowSource", "dtw"},
                                        {"arrowCreator", "RoRuz"}}));
    QCOMPARE(ServiceArrows::arrowDataToString(arrow.get()),
             QStringLiteral("startKey: 12.5 startValue: 3e+17 endKey: 1.23457e+06 endValue: 0.1 "
                            "startCurveName: Al-2 endCurveName: Al-1 matchScore: 2.5 deduped: 1 "
                            "arrowSource: dtw arrowCreator: RoRuz"));
}

// Both ways of saving answer "done", or a message with the path that could not be written. Neither
// reports a failure in any other way, so a caller has to look at the returned text.
void TestServiceWire::dumps()
{
    QTemporaryDir dir;
    const QJsonObject reply{{"status", "DONE"},
                            {"arrowList", QJsonArray{arrowObject("Al-2", "Al-1")}}};
    const QString file = dir.filePath("respond_RoRuz.json");
    QCOMPARE(ServiceReply::saveJson(reply, file), QStringLiteral("done"));
    QFile read(file);
    QVERIFY(read.open(QIODevice::ReadOnly));
    const QByteArray bytes = read.readAll();
    QCOMPARE(bytes, QJsonDocument(reply).toJson(QJsonDocument::Indented));
    QCOMPARE(QJsonDocument::fromJson(bytes).object(), reply);
    // A file below a regular file cannot be opened, whoever runs the test.
    const QString blocked = file + "/request_RoRuz.json";
    QCOMPARE(ServiceReply::saveJson(reply, blocked), "File cannot be saved:\n" + blocked);
    // The empty object is written over a longer file. What is read back must be only the few new
    // bytes, so nothing of the old text may be left behind them.
    QCOMPARE(ServiceReply::saveJson(QJsonObject(), file), QStringLiteral("done"));
    read.close();
    QVERIFY(read.open(QIODevice::ReadOnly));
    QCOMPARE(read.readAll(), QByteArray("{\n}\n"));
    // The file is closed here so that the next open starts at the first byte of whatever then lies
    // at this path.
    read.close();

    // Put in place whole: the old text until the new one is complete, and
    // nothing left beside it.
    QCOMPARE(ServiceReply::saveJsonInPlace("{\n    \"a\": 1\n}\n", file), QStringLiteral("done"));
    QVERIFY(read.open(QIODevice::ReadOnly));
    QCOMPARE(read.readAll(), QByteArray("{\n    \"a\": 1\n}\n"));
    // Hidden files are listed too, because a temporary file left over might have a name that
    // starts with a dot. Only the saved file itself may be there.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"respond_RoRuz.json"});
    QCOMPARE(ServiceReply::saveJsonInPlace("{}", blocked), "File cannot be saved:\n" + blocked);
}

// Each change is written as the number of the client, its request address and its query address,
// with "-" where the query address is kept. Items 0 and 1 change clients 3 and 2; the others
// change client 3 alone. An index outside the list, 4 or -1, gives the same change as the last
// item.
void TestServiceWire::alignMethodTable_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("Negative ions")
        << 0
        << QStringList{"3 https://a.org:4001/pred -",
                       "2 https://a.org:4002/key https://a.org:4002/return/"};
    QTest::newRow("Tpower") << 1
                            << QStringList{"3 https://a.org:4001/Tp_pred -",
                                           "2 https://a.org:4003/key https://a.org:4003/return/"};
    QTest::newRow("Cor") << 2 << QStringList{"3 https://a.org:4001/Cor_pred -"};
    QTest::newRow("Model") << 3 << QStringList{"3 https://a.org:4001/model_pred -"};
    QTest::newRow("past the list") << 4 << QStringList{"3 https://a.org:4001/model_pred -"};
    QTest::newRow("no item") << -1 << QStringList{"3 https://a.org:4001/model_pred -"};
}

void TestServiceWire::alignMethodTable()
{
    QFETCH(int, item);
    QFETCH(QStringList, changes);
    QTemporaryDir dir;
    QFile settings(dir.filePath("service.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[service]\nhost3=https://a.org\n");
    // Closing writes out what is still buffered. The settings are read through their path further
    // down, so the text has to be in the file by then.
    settings.close();
    qputenv("TESSALINE_SETTINGS", settings.fileName().toUtf8());
    QStringList got;
    for (const ServiceEndpoints::Repoint& r : ServiceEndpoints::alignMethodRepoints(item))
        got << QString::number(r.apiP2PId) + " " + r.requestUrl + " " +
                   (r.keepQuery ? QStringLiteral("-") : r.queryUrl);
    // The variable belongs to the whole process. It is removed before the first comparison,
    // because a failing QCOMPARE leaves the function at once and later tests would go on with
    // these settings.
    qunsetenv("TESSALINE_SETTINGS");
    QCOMPARE(got, changes);
    // value() returns an empty text for an index outside the list, so the rows with 4 and -1 are
    // compared without an access out of range.
    QCOMPARE(ServiceEndpoints::alignMethodTexts().value(item),
             QStringList({QString::fromUtf8("Negative ions - 負離子"), "Tpower - Tellic power",
                          "Cor - Corvanta", QString::fromUtf8("Negative ions Model - 負離子模型")})
                 .value(item));
}

void TestServiceWire::hostsAndSchemes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("schemeAndHost");
    QTest::newRow("not set") << ""
                             << "";
    QTest::newRow("bare host") << "align.example.org"
                               << "http://align.example.org";
    QTest::newRow("address") << " 10.1.2.3 "
                             << "http://10.1.2.3";
    QTest::newRow("https") << "https://align.example.org"
                           << "https://align.example.org";
    QTest::newRow("other scheme") << "file://x"
                                  << "";
    QTest::newRow("path") << "evil.org/x?"
                          << "";
    QTest::newRow("port") << "host:99"
                          << "";
    QTest::newRow("credentials") << "user@host"
                                 << "";
}

void TestServiceWire::hostsAndSchemes()
{
    QFETCH(QString, value);
    QFETCH(QString, schemeAndHost);
    QCOMPARE(ServiceEndpoints::schemeAndHost(value), schemeAndHost);
}

// Runs the tests with a QCoreApplication, so no display is needed. Code that creates widgets
// cannot be tested here.
QTEST_GUILESS_MAIN(TestServiceWire)
#include "tst_servicewire.moc"
