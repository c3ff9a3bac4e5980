#pragma once

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <memory>

#include "arrows/arrowitem.h"
#include "numerics/curveview.h"
#include "numerics/numericpoint.h"

// One alignment arrow: a point of a start curve that corresponds to a point
// of an end curve, with the action (auto-process step) it belongs to, its id,
// the pairing number of MQW arrows, the service's metadata, the trait points
// that describe each curve around its end, and the score of the last
// optimisation.
//
// An arrow may be drawn by a chart item (held through ArrowItem; the chart
// owns the item, the record only the handle). While it is drawn, the getters
// of keys, values and axes read the item, so an arrow moved on the chart is
// read where it now stands; the setters store and move the item. The info
// text and the JSON objects use the stored fields.
class ArrowData : public QObject
{
    Q_OBJECT
public:
    // An empty arrowId gets a new one. With an item, the stored start and end
    // points are taken from its start and end positions (not its axes). The
    // record takes the item handle over.
    ArrowData(int actionId, ArrowItem* arrowItem, QString startCurveName, QString endCurveName,
              QString arrowId);
    // Releases the record only; the chart item stays where it is.
    ~ArrowData() override;

    static QString createArrowId();
    static int getDefaultTraitPointsCount();

    // --- Identity and curves ---
    int getActionId() const { return actionId; }
    void setActionId(int id) { actionId = id; }
    QString getArrowId() const { return arrowId; }
    // Only while the id is still "N/A".
    void setArrowId(QString id);
    int getMqwSerialNum() const { return mqwSerialNum; }
    void setMqwSerialNum(int serial) { mqwSerialNum = serial; }
    QString getStartCurveName() const { return startCurveName; }
    QString getEndCurveName() const { return endCurveName; }
    void setStartCurveName(QString name) { startCurveName = std::move(name); }
    void setEndCurveName(QString name) { endCurveName = std::move(name); }
    void setId_andStartEndCurveName_ifEmpty(int actionId, QString startCurveName,
                                            QString endCurveName);

    // --- Points and axes (live from the item where there is one) ---
    double getStartKey() const;
    double getStartValue() const;
    double getEndKey() const;
    double getEndValue() const;
    QCPAxis* getStartKeyAxis() const;
    QCPAxis* getStartValueAxis() const;
    QCPAxis* getEndKeyAxis() const;
    QCPAxis* getEndValueAxis() const;
    double getCenterKey() const { return (getStartKey() + getEndKey()) * 0.5; }
    double getKeyByRatio(double ratio) const;
    void setStartKey(double key);
    void setStartValue(double value);
    void setEndKey(double key);
    void setEndValue(double value);
    void setStartAxes(QCPAxis* keyAxis, QCPAxis* valueAxis);
    void setEndAxes(QCPAxis* keyAxis, QCPAxis* valueAxis);
    // The stored points, whatever the item shows.
    double storedStartKey() const { return startKey; }
    double storedStartValue() const { return startValue; }
    double storedEndKey() const { return endKey; }
    double storedEndValue() const { return endValue; }
    double getOriginalStartKey() const { return originalStartKey; }
    double getOriginalEndKey() const { return originalEndKey; }
    void setOriginalStartKey(double key) { originalStartKey = key; }
    void setOriginalEndKey(double key) { originalEndKey = key; }

    // --- Service metadata and flags ---
    double getOptimizedScore() const { return optimizedScore; }
    void setOptimizedScore(double score) { optimizedScore = score; }
    double getMatchScore() const { return matchScore; }
    void setMatchScore(double score) { matchScore = score; }
    bool isDeduped() const { return deduped; }
    void setDeduped(bool value) { deduped = value; }
    QString getArrowSource() const { return arrowSource; }
    void setArrowSource(QString source) { arrowSource = std::move(source); }
    QString getArrowMemo() const { return arrowMemo; }
    void setArrowMemo(QString memo) { arrowMemo = std::move(memo); }
    QString getArrowCreator() const { return arrowCreator; }
    void setArrowCreator(QString creator) { arrowCreator = std::move(creator); }
    QString getCreatorColor() const { return creatorColor; }
    void setCreatorColor(QString color) { creatorColor = std::move(color); }
    bool isCreatedManually() const { return createdManually; }
    void setIsCreatedManually(bool value) { createdManually = value; }
    // Whether the serial number is set; the stored MQW flag plays no part.
    bool isMQWAlignArrow() const { return mqwSerialNum != 0; }
    bool isMqwSerialNumOdd() const { return mqwSerialNum % 2 != 0; }
    // The flag written as "isMQWAlignArrow".
    bool mqwAlignArrowFlagValue() const { return mqwAlignArrowFlag; }
    void setIsMQWAlignArrow(bool value) { mqwAlignArrowFlag = value; }
    bool isUserRevisedArrow() const { return isUserRevised; }
    QColor getColor() const { return color; }
    // Action id 0, no item and both names empty.
    bool isEmpty() const;

    // --- Trait points ---
    // "startTrait" (exactly) selects the start end; any other text the end end.
    static bool isStartTrait(const QString& traitArea);
    bool isCurveInLogAxis(QString traitArea) const;
    void setStartCurveInLogAxis(bool value) { startCurveInLogAxis = value; }
    void setEndCurveInLogAxis(bool value) { endCurveInLogAxis = value; }
    int getTraitPointsCount(QString traitArea) const;
    NumericPoints getTraitPoints(QString traitArea) const;
    void setStartTraitPoints(NumericPoints points) { startTraitPoints = std::move(points); }
    void setEndTraitPoints(NumericPoints points) { endTraitPoints = std::move(points); }
    // Moves the selected end to the point; takes the axes only when both are set.
    void setPoint_byTraitArea(NumericPoint point, QString traitArea, QCPAxis* keyAxis,
                              QCPAxis* valueAxis);
    // The default (nine-point) extraction around the stored keys; the
    // fifty-point one that the service workflow uses. Empty curves change
    // nothing; the log flags come from the views.
    void extractArrowProfileTraits(const CurveView& startCurve, const CurveView& endCurve);
    void extractArrowProfileTraits_byTalvik88Method(const CurveView& startCurve,
                                                    const CurveView& endCurve);
    // Mean key spacing of the selected end's trait points; 0 while either
    // end has none.
    double getTraitDotDistance(QString traitArea) const;
    // Where the selected end's current key lies within its trait points
    // (0 at the first, 1 at the last).
    double getTraitPointRatio(QString traitArea) const;
    // The count points of a curve nearest to key, in key order: alternately
    // one more on the left and one more on the right of key.
    static NumericPoints getNearbyDataPoints(const CurveView& curve, double key, int count);

    // --- The chart item ---
    ArrowItem* getArrowItem() const { return hasItem() ? arrowItem.get() : nullptr; }
    void setArrowItem(ArrowItem* item);
    bool isSameArrowItem(const QCPAbstractItem* item) const;
    bool isSelected() const;
    void setVisible(bool visible);
    void setSelected(bool selected);
    // Leaves the colours of a user-revised arrow alone.
    void setArrowColor(QColor color, QColor selectedColor);
    void markAsUserRevised();
    void setNormalArrowStyle();
    void setMQWArrowStyle();
    bool removeArrowItemFromPlot(QCustomPlot* plot);

    // --- Copies, text and JSON ---
    void copyArrowData(const ArrowData* source);
    ArrowData* clone() const;
    // One line (ended by CR LF) from the stored fields.
    QString getArrowInfo() const;
    QJsonObject toJsonObject() const;
    QJsonObject toYaxisJsonObject() const;

    // --- Identity and closeness, on the live keys ---
    bool isStartEndKeyIdentical(const ArrowData* other) const;
    bool isStartKeyIdentical(const ArrowData* other) const;
    bool isEndKeyIdentical(const ArrowData* other) const;
    bool isStartEndKeyClose(const ArrowData* other, double tolerance) const;
    bool isStartKeyClose(const ArrowData* other, double tolerance) const;
    bool isEndKeyClose(const ArrowData* other, double tolerance) const;

signals:
    void arrowItemChanged();
    void killMe();

private:
    bool hasItem() const { return arrowItem && arrowItem->chartItem(); }
    void moveItemStart();
    void moveItemEnd();
    QJsonObject sharedJsonKeys() const;

    bool startCurveInLogAxis = false;
    bool endCurveInLogAxis = false;
    QString startCurveName;
    QString endCurveName;
    double startKey = 0;
    double startValue = 0;
    double originalStartKey = 0;
    QCPAxis* startKeyAxis = nullptr;
    QCPAxis* startValueAxis = nullptr;
    double endKey = 0;
    double endValue = 0;
    double originalEndKey = 0;
    QCPAxis* endKeyAxis = nullptr;
    QCPAxis* endValueAxis = nullptr;
    int actionId = 0;
    QString arrowId;
    int mqwSerialNum = 0;
    std::unique_ptr<ArrowItem> arrowItem;
    QColor color = QColor(0, 170, 0, 255);
    bool isUserRevised = false;
    bool mqwAlignArrowFlag = false;
    NumericPoints startTraitPoints;
    NumericPoints endTraitPoints;
    double optimizedScore;
    bool createdManually = false;
    double matchScore = 1e-20;
    bool deduped = false;
    QString arrowSource = QStringLiteral("N/A");
    QString arrowCreator = QStringLiteral("N/A");
    QString arrowMemo = QStringLiteral("N/A");
    QString creatorColor;
};

// Strict orderings for sorting arrow pointers.
bool arrowDataLessThan_byStartKey(const ArrowData* a, const ArrowData* b);
bool arrowDataLessThan_byEndKey(const ArrowData* a, const ArrowData* b);
bool arrowDataLessThan_byCenterKey(const ArrowData* a, const ArrowData* b);
bool arrowDataLessThan_byMqwSerialNum(const ArrowData* a, const ArrowData* b);
