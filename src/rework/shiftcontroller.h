#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

#include "rework/reworkcontroller.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;

// The panel that moves one thing along one axis of the main chart with a
// number input and a slider: a curve (its highest point to the position on
// the y axis, its first point on the x axis, the whole group on the x axis),
// a vertical line ("vertical") or a horizontal line ("horizon", moved to the
// value axis that suits its size). Positions on a logarithmic axis are
// entered and shown as base-10 logarithms. Every calculation is absolute:
// it places the reference point at input + slider.
class ShiftController : public ReworkController
{
    Q_OBJECT
public:
    ShiftController(ReworkHost* host, QString curveName, QString axis, bool showLockBox);
    ~ShiftController() override;

    void createUI() override;

    // The widgets, for the windows that lay them out and for tests.
    QLabel* nameLabel() const { return m_nameLabel; }
    QLineEdit* input() const { return m_input; }
    QSlider* slider() const { return m_slider; }
    QLabel* resultLabel() const { return m_resultLabel; }
    QCheckBox* lockBox() const { return m_lockBox; }
    QCheckBox* hideLineBox() const { return m_hideLineBox; }
    QPointer<QCPGraph> getVerticalLine() const { return verticalLine; }
    QPointer<QCPGraph> getHorizonLine() const { return horizonLine; }
    bool isNeedShiftGroupCurve() const { return isNeedShiftGroupCurve_in_yAxis; }

    QColor y1LineColor = QColor(0, 0, 255, 255);
    QColor y2LineColor = QColor(60, 179, 113, 255);
    QColor y2SliderColor = QColor(60, 179, 113, 80);
    QColor y1SliderColor = QColor(30, 144, 255, 150);
    double verticalLeftMostLimit = 0;
    QString curveName;
    QString axis;
    int precision = 7;
    QColor lineColor = QColor(0, 191, 255, 255);
    const QColor defaultLineColor = QColor(0, 191, 255, 255);
    bool showLockBox = false;
    double boundaryLeft = 0;
    double boundaryRight = 1e20;
    QList<double> boundariesLeft;
    QList<double> boundariesRight;
    double curveHighValue = 0;

signals:
    void resultValueChanged(double value);
    void value_isSet();
    void slider_isPressed();
    void abnormal_input_editingFinished();
    void before_calculating();

public slots:
    double getVerticalPos();
    double getHorizonPos();
    void setVerticalLeftMostLimit(double pos);
    void setVerticalPos(double pos);
    void setVerticalPos_programmatically(double pos);
    void setVerticalUI_programmatically(double pos);
    void setSliderWidth(int w);
    void setInputText(double val);
    void setInputText_withoutEditingFinished(double val);
    void setSliderColor(QColor color);
    void setVerticalColor(QColor color);
    void setControllerName(QString name);
    void setLockBox(bool lock_it);
    void setResultLabelColor(QColor color);
    void setIsNeedShiftGroupCurve_in_yAxis(bool isNeed);
    void updateInputText();
    void updateVerticalToResultPos();
    void updateVerticalToInputPos();
    void resetCurve(QString curveName);
    void setOriginalCurve(QCPGraph* originalCurve);
    void setFirstBoundary(double boundaryLeft, double boundaryRight);
    void addOtherBoundaries(QList<double>* boundariesLeft, QList<double>* boundariesRight);
    void user_is_submitting_input();
    double getResultLabelValue();
    double getcurveHighValue();
    QCPGraph* getOriginalCurve();
    QCPGraph* getReworkCurve();
    void lockBox_stateChanged(int state);
    void hideCheckBox_stateChanged(int state);
    void inputEditingFinished();
    void calculateResult();
    void setSlidertoZero();
    void setSlidertoZeroProgrammatically();
    void slider_is_released();
    void slider_is_pressed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A click on a shift panel neither replays a snapshot nor asks for focus.
    void mousePressEvent(QMouseEvent* event) override;

private:
    enum class Mode { Curve, Vertical, Horizon };

    // The thing the panel moves: the line, or the named curve (looked up
    // again when a restore of the chart has replaced it).
    QCPGraph* target();
    bool ownAxisIsLog();
    // The highest point's value within the first boundary.
    double highestValue(QCPGraph* graph);
    // Enter in the input, run by hand.
    void runEditingFinishedChain();
    // The horizontal line's axis and colours by its size.
    void applyHorizonAxis();
    QString number(double value) const;
    // A correction that would leave no numbers moves nothing; the user is
    // told once until a correction goes through again.
    void refuseCorrection();

    Mode m_mode = Mode::Curve;
    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> originalCurve;
    QPointer<QCPGraph> verticalLine;
    QPointer<QCPGraph> horizonLine;
    bool isNeedShiftGroupCurve_in_yAxis = false;
    bool m_refusalShown = false;

    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_input = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_resultLabel = nullptr;
    QCheckBox* m_lockBox = nullptr;
    QCheckBox* m_hideLineBox = nullptr;
    QBoxLayout* m_layout = nullptr;
};
