#pragma once

#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QCustomPlot;
class QCPAbstractItem;
class QCPAxis;
class QCPGraph;
class QCPItemText;
class QMouseEvent;
class LabelHost;

// A chart label: a group of chart items that are selected, shifted,
// fine-tuned, coloured, saved and deleted as one. Every label is one of the
// subclasses and is created, registered and deleted by the LabelManager; the
// chart owns the items, the label keeps plain pointers to them.
class Label : public QObject
{
    Q_OBJECT
public:
    Label(QCustomPlot* customPlot, QCPGraph* curve);
    ~Label() override;

    virtual bool isLabelEnabled();
    virtual void renewAxes();
    virtual void setCoords(double xPos, double yPos);
    virtual void setAxes(QCPAxis* keyAxis, QCPAxis* valueAxis);
    virtual void setFineTuningHasSet_returnToFalse();
    virtual void setFontBigger();
    virtual void setFontSmaller();
    virtual void setFontSize(int fontSize);
    virtual void setFontFamily(QString fontFamily);
    virtual void setColor(QColor color);
    virtual void setLabelType(QString labelType);
    virtual void setLabelData(QJsonObject labelData);
    virtual void recordCoords(double xPos, double yPos);
    virtual QCPAxis* getValueAxis();
    virtual double getWidth();
    virtual double getHeight();
    virtual double getXPos();
    virtual double getYPos();
    virtual double getPixelCenterY();
    virtual double getRight();
    virtual double getLeft();
    virtual double getPixelBottom();
    virtual double getPixelTop();
    virtual double getTop();
    virtual double getBottom();
    // 3 for plot coordinates, 2 for axis-rect ratio.
    virtual int getPositionType();
    virtual bool isSelectable();
    virtual QString getLabelInfo();
    virtual QMap<QString, QString> getLabelInfoMap();
    virtual int getFontSize();
    virtual QColor getColor();
    virtual QList<double> getPosList();
    virtual QJsonObject getLabelData();
    // Follows a drag of the view: the arguments are the drag's totals since
    // the press (shifts added, magnifications multiplied); the label moves by
    // the change since its previous call.
    virtual void shiftDelta(double xShift, double yShift, double xMagnified, double yMagnified);
    virtual void enterFineTuningMode(QPoint pos, LabelHost* host);
    virtual void leaveFineTuningMode();
    virtual void fineTuning(QPoint pos);
    virtual void disableLabel();
    virtual void enableLabel();
    virtual void setLabelVisible(bool visible);
    virtual void transformXPos_byUnitFactor(double factor);
    virtual void transformLabelContent_byUnit(QString toUnit);
    virtual void recordLabelData();
    virtual QJsonObject toJsonObject();

    // Item bookkeeping: items enter the chart when they are made; the label
    // keeps the ones that are its own.
    void removeAllItems();
    void addItem(QCPAbstractItem* item);
    void removeItem(QCPAbstractItem* item);
    bool containsItem(QCPAbstractItem* item) const;
    const QList<QCPAbstractItem*>& items() const { return itemList; }

    bool isSelected() const;
    void setSelected(bool selected);
    bool isItemSelectable() const;
    void setSelectable(bool selectable);
    bool isHoveredByMouse(QMouseEvent* event);
    bool isDoseLabel();

    // "xAxis", "yAxis1", "yAxis2", "yAxis3"; the empty name for any other axis.
    QString getAxisName(QCPAxis* axis) const;
    // The inverse; null for an unknown name or an axis the chart lacks.
    QCPAxis* getAxis(QString name) const;

    void resetShiftDeltaRecord();
    bool isInFineTuningMode() const { return fineTuningMode; }

    QString getLabelType() const { return labelType; }
    QString getId() const { return id; }
    void setId(const QString& labelId) { id = labelId; }
    QString getUnit() const { return unit; }
    // The curve the label belongs to; null when it has none or it left the chart.
    QCPGraph* getCurve() const;
    QCustomPlot* getCustomPlot() const;

protected:
    // The chart's own redraw, queued so that many label changes in one turn
    // of the event loop draw once.
    void redraw();
    // The shift arithmetic on one coordinate pair: the change of the totals
    // since the previous call.
    double xShiftStep(double xShift) const;
    double yShiftStep(double yShift) const;
    double xMagnificationStep(double xMagnified) const;
    double yMagnificationStep(double yMagnified) const;
    void rememberShift(double xShift, double yShift, double xMagnified, double yMagnified);
    // The label font, with a new point size (ignored below 1) or family, on
    // a text item as its font and selected font.
    void setTextItemFontSize(QCPItemText* item, int fontSize);
    void setTextItemFontFamily(QCPItemText* item, const QString& fontFamily);

    // Guarded: a label that outlives its chart has no items left to remove.
    QPointer<QCustomPlot> customPlot;
    QPointer<QCPGraph> curve;
    bool fineTuningMode = false;
    bool finetuning_hasSet = false;
    QString finetuningPointName;
    QColor rememberedColor;
    QColor rememberedSelectedColor;
    bool shiftDeltaEnabled = true;
    double lastXShift = 0, lastYShift = 0;
    double xShift = 0, yShift = 0;
    double lastXMagnified = 1, lastYMagnified = 1;
    double xMagnified = 1, yMagnified = 1;
    QFont font;
    QColor color = Qt::red;
    QString keyAxisName = QStringLiteral("xAxis");
    QString valueAxisName = QStringLiteral("yAxis1");
    double xPos = 0, yPos = 0;
    double x2Pos = 0, y2Pos = 0;
    bool labelEnabled = true;
    QString labelType;
    QJsonObject labelData;
    QString unit;
    QString id;
    QList<QCPAbstractItem*> itemList;
};

// The Euclidean distance of two points.
double getDistance(double x1, double y1, double x2, double y2);
