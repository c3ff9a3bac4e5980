#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPoint>
#include <memory>

class QCustomPlot;
class QCPAbstractItem;
class QCPGraph;
class QMouseEvent;
class ArrowLabel;
class AvgRectangleLabel;
class QCPGraphData;
class CurveInfoLabel;
class JunctionDepthLabel;
class Label;
class LabelHost;
class TextLabel;
class ThicknessLabel;

// The one registry of the chart's labels. It creates and owns every label,
// answers selection and lookup queries, deletes labels with a notice, routes
// the chart's mouse events to them, adapts them to a change of the depth
// unit or of the curves' axes, places and aligns them, and writes and reads
// the label list of projects and label files.
class LabelManager : public QObject
{
    Q_OBJECT
public:
    // host: what labels need of the main window (taken over; may be null).
    explicit LabelManager(QCustomPlot* customPlot, LabelHost* host = nullptr, QObject* parent = nullptr);
    // Deletes every label, without deleteLabelSignal.
    ~LabelManager() override;

    LabelHost* getHost() const { return m_host.get(); }
    void setHost(LabelHost* host);
    QCustomPlot* getCustomPlot() const { return customPlot; }

    // --- Creators: the label is typed and registered; the caller sets
    // colour, font, axes and position. ---
    CurveInfoLabel* createCurveInfoLabel(QString curveInfo, QString labelType);
    TextLabel* createTextLabel(QString text, QString labelType);
    ThicknessLabel* createThicknessLabel(double leftBoundaryPos, double rightBoundaryPos, QString unit,
                                         QString labelType);
    JunctionDepthLabel* createJunctionDepthLabel(QCPGraph* curve, double junctionDepthXPos, double junctionDepthYPos,
                                                 double concentrationPos, QString unit, QString labelType);
    ArrowLabel* createArrowLabel(double xPos, double yPos, double x2Pos, double y2Pos, QString labelType);
    // The rectangle spans the two points (key, value); unit is the depth unit's name.
    AvgRectangleLabel* createAvgRectangleLabel(QCPGraphData topLeftPoint,
                                               QCPGraphData bottomRightPoint, QString unit,
                                               QString labelType);

    // The id of the live dose table, the one dose label a chart keeps.
    static const QString liveDoseLabelId;

    // --- Deletion: notice first, then the label goes. ---
    void deleteLabel(Label* label, int index);
    void deleteLabel(Label* label);
    void removeSelectedLabel();
    // Keeps the live dose label ("realTimeDoseLabel").
    void removeAllLabel();
    // Keeps the labels made unselectable, such as file names.
    void removeAllSelectableLabel();
    // Text labels follow the depth unit; every other label goes.
    void deleteAllLabel_excludeAndMoveEditableLabel(double factor);

    // --- Selection and lookup ---
    Label* selectLabel_byItem(QCPAbstractItem* item);
    void selectLabel(Label* label);
    void deSelectAllLabels();
    void setAllLabelsSelectable(bool selectable);
    Label* getSelectedLabel() const;
    QList<Label*> getSelectedLabels() const;
    int getNumber_of_selectedLabels() const;
    QList<TextLabel*> getSelectedEditableTextLabels() const;
    QList<TextLabel*> getSelectableEditableTextLabels() const;
    QList<Label*> getDoseLabels() const;
    QList<AvgRectangleLabel*> getAvgRectangleLabels() const;
    // The first selected one; null when none is selected.
    AvgRectangleLabel* getSelectedAvgRectangleLabel() const;
    bool isUnSelectableLabelExist() const;
    int getNumber_of_nonTextLabels() const;
    int getLabelCount() const { return labelList.size(); }
    const QList<Label*>& getLabels() const { return labelList; }
    Label* getLabel_byId(QString id) const;
    bool isLabelExisted_byId(QString id) const;
    // The label that owns the item; null for items of no label.
    Label* getLabel_byItem(QCPAbstractItem* item) const;

    // --- Mouse and fine-tuning: called by the chart's handlers. The shifts
    // and magnifications are the drag's totals since the press. ---
    Label* getHoveredLabel(QMouseEvent* event) const;
    void shiftDeltaSelectedLabels(double xShift, double yShift, double y2Shift, double xMagnified,
                                  double yMagnified, double y2Magnified);
    void resetShiftDeltaRecord_ofSelectedLabels();
    void setSelectedLabel_toFineTuningMode(QPoint pos);
    void fineTuning(QPoint pos);
    void setFineTuningHasSet_returnToFalse();
    bool isAnyLabelInFineTuningMode() const;
    void leaveFineTuningMode();
    void leaveFineTuningMode_allLabels();
    // One move step of a drag: the selected labels follow the totals, the
    // label in fine-tuning follows the mouse.
    void followDragStep(QPoint pos, double xShift, double yShift, double y2Shift, double xMagnified,
                        double yMagnified, double y2Magnified);
    // The release of a drag. True when the main window goes back to window
    // mode: no label under the mouse, no curve selected, the left button.
    bool followRelease(QMouseEvent* event, bool anyCurveSelected);

    // --- Units, axes, fonts and text labels ---
    void xUnitTransformation(double factor, QString toUnit);
    void setSelectedLabelsFontBigger();
    void setSelectedLabelsFontSmaller();
    void setEditableTextLabelsMoveMode(int moveMode);
    void moveUnSelectableLabel_toRight();
    void moveUnSelectableLabel_toLeft();

    // --- Placement ---
    bool isLabelOverlapped(Label* label1, Label* label2);
    bool isLabelOverlapped_withOtherLabels(TextLabel* textLabel);
    // 1 up, 2 down, 3 left, 4 right, 5 onto yPos.
    void alignSelectedLabels(int alignType, double yPos);

    // --- The label list ---
    QJsonArray toJsonArray() const;
    QList<Label*> createLabel_byJsonArray(QJsonArray labelJsonArray);
    CurveInfoLabel* createCurveInfoLabel_byJsonObject(QJsonObject labelJsonObject);
    TextLabel* createTextLabel_byJsonObject(QJsonObject labelJsonObject);
    ThicknessLabel* createThicknessLabel_byJsonObject(QJsonObject labelJsonObject);
    JunctionDepthLabel* createJunctionDepthLabel_byJsonObject(QJsonObject labelJsonObject);
    ArrowLabel* createArrowLabel_byJsonObject(QJsonObject labelJsonObject);
    QCPGraph* findGraph_byCurveBase(QString curveName) const;

    // Bounds of a label list read from a file.
    static constexpr int maxLabelsRead = 100000;
    // The longest text a label read from a file may carry (in its text, its
    // record, or the strings of one of its record's lists together).
    static constexpr int maxLabelTextRead = 1 << 20;
    static constexpr int minFontSize = 1;
    static constexpr int maxFontSize = 200;

public slots:
    void renewLabelsAxes();

signals:
    // Sent before the label is deleted; the receiver still sees it alive.
    void deleteLabelSignal(Label* label);

private:
    void alignUpLabelOperation(QList<Label*> alignedLabel);
    void alignDownLabelOperation(QList<Label*> alignedLabel);
    void alignLeftLabelOperation(QList<Label*> alignedLabel);
    void alignRightLabelOperation(QList<Label*> alignedLabel);
    void alignYPosLabelOperation(QList<Label*> alignedLabel, double yPos);
    template <class T> T* registered(T* label, const QString& labelType);
    void redraw();

    QList<Label*> labelList;
    QCustomPlot* customPlot = nullptr;
    std::unique_ptr<LabelHost> m_host;
};
