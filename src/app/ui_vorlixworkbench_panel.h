/*
 * Holds the widget and layout pointers of the window's central area and declares the steps that
 * build them. Every pointer starts null, and the class declares no destructor, so it leaves the
 * lifetime of the widgets to others. The building steps are not public: a derived class reaches
 * them through setupCentral and retranslatePanel, while other code works with the public pointers
 * afterwards. The VorlixWorkbench constructor reads pointers of these names through ui and passes
 * them to its services, which is why the form must be set up before them.
 */
#pragma once

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

// The pointer member needs only this name. Code that calls the chart, or passes it on as its base
// class, must include plot/tessalineplot.h.
class TessalinePlot;

namespace Ui {

// The central widget of the main window's form: the chart with its two digit
// read-outs on top, and below it the control panel of four group boxes.
class VorlixWorkbenchPanel
{
public:
    QWidget* centralWidget = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    TessalinePlot* customPlot = nullptr;
    QLCDNumber* magnifyXScaleNumber = nullptr;
    QLCDNumber* magnifyYScaleNumber = nullptr;
    QWidget* layoutWidget = nullptr;
    QWidget* layoutWidget1 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;

    // "Curve Information"
    QGroupBox* groupBox_curve_info = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* label_File = nullptr;
    QLineEdit* lineEdit_file_name = nullptr;
    // Despite its plain name this label has a role: the window hands it to the curve information
    // as the Y2 badge, and label_CurveInfo_Vertical as the Y1 badge.
    QLabel* label_3 = nullptr;
    QLabel* label_11 = nullptr;
    QLabel* label_9 = nullptr;
    QLineEdit* lineEdit_curve_max_x = nullptr;
    QLineEdit* lineEdit_curve_max_y = nullptr;
    QLineEdit* lineEdit_curve_max_y3 = nullptr;
    QLabel* label_13 = nullptr;
    QLineEdit* lineEdit_curve_min_x = nullptr;
    QLineEdit* lineEdit_curve_max_y2 = nullptr;
    QLabel* label = nullptr;
    QLineEdit* lineEdit_curve_name = nullptr;
    QLineEdit* lineEdit_curve_count = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_CurveInfo_Vertical = nullptr;
    QLineEdit* lineEdit_curve_min_y = nullptr;
    QLineEdit* lineEdit_curve_min_y3 = nullptr;
    QLineEdit* lineEdit_curve_min_y2 = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_7 = nullptr;
    QCheckBox* checkBox_avgBoundaryLines = nullptr;
    QLineEdit* lineEdit_curveAvgValue = nullptr;
    QLineEdit* lineEdit_curveDescription = nullptr;
    QLineEdit* lineEdit_curve_MinMax = nullptr;

    // "Axis Range"
    QGroupBox* groupBox_Axis_range = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLineEdit* lineEdit_Y3axis_min = nullptr;
    // The lock buttons have window slots named after them, such as
    // on_pushButton_Y3axis_lock_clicked. Qt matches such slots by object name, so a button and its
    // slot must be renamed together.
    QPushButton* pushButton_Y3axis_lock = nullptr;
    QLineEdit* lineEdit_Y3axis_max = nullptr;
    QLabel* label_axisRange_Y3 = nullptr;
    QLabel* label_axisRange_X = nullptr;
    QLineEdit* lineEdit_Yaxis_max = nullptr;
    QLineEdit* lineEdit_Yaxis_min = nullptr;
    QLineEdit* lineEdit_Xaxis_max = nullptr;
    QLineEdit* lineEdit_Xaxis_min = nullptr;
    QLabel* label_19 = nullptr;
    QLabel* label_18 = nullptr;
    QPushButton* pushButton_Yaxis_lock = nullptr;
    QPushButton* pushButton_Y2axis_lock = nullptr;
    QPushButton* pushButton_Xaxis_lock = nullptr;
    // The window's slot for this box listens to clicked, as do those for checkBox_GridLine and
    // checkBox_ShowY3Axis. Qt does not emit clicked for setChecked(), so setting the box from code
    // does not run the slot.
    QCheckBox* checkBox_SubGridLine = nullptr;
    QLineEdit* lineEdit_Y2axis_min = nullptr;
    QLineEdit* lineEdit_Y2axis_max = nullptr;
    QCheckBox* checkBox_GridLine = nullptr;
    QLabel* label_axisRange_Y2 = nullptr;
    QLabel* label_axisRange_Y1 = nullptr;
    QCheckBox* checkBox_ShowY3Axis = nullptr;

    // "Advanced"
    QGroupBox* groupBox_curve_section = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QCheckBox* checkBox_AdvancedLocker = nullptr;
    QCheckBox* checkBox_LinePos = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QLineEdit* lineEdit_Xaxis_Pos = nullptr;
    QPushButton* pushButton_Get_point = nullptr;
    QPushButton* pushButton_curve_split = nullptr;
    // Not the same button as pushButton_curve_merge below: each has its own clicked slot in the
    // window, and only pushButton_curve_merge is passed to the selection controls.
    QPushButton* pushButton_Merge_curve = nullptr;
    QPushButton* pushButton_curve_merge = nullptr;
    QPushButton* pushButton_Math_enable = nullptr;

    // "Mathematical Operation"
    QGroupBox* groupBox_math_operation = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* label_10 = nullptr;
    // A slider holds an int and the spin box of the same number a double, and the window has a
    // valueChanged slot for both. A setValue() that changes either one emits its signal, so code
    // that keeps the pair in step must expect the other slot to run.
    QSlider* horizontalSlider_Param_4 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QDoubleSpinBox* doubleSpinBox_Param_4 = nullptr;
    QLineEdit* lineEdit_pointpitch = nullptr;
    QSlider* horizontalSlider_Param_1 = nullptr;
    QLabel* label_4 = nullptr;
    QDoubleSpinBox* doubleSpinBox_Param_2 = nullptr;
    QLabel* label_6 = nullptr;
    QPushButton* adjustBG_pushbutton = nullptr;
    QSlider* horizontalSlider_Param_2 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QDoubleSpinBox* doubleSpinBox_Param_1 = nullptr;
    QCheckBox* mathOperation_addPoint_checkBox = nullptr;
    QDoubleSpinBox* doubleSpinBox_Param_3 = nullptr;
    QLabel* label_math_active = nullptr;
    QLabel* label_5 = nullptr;
    QSlider* horizontalSlider_Param_3 = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    QSpinBox* spinBox_BGlayer = nullptr;
    QCheckBox* checkBox_BG_reference_interval = nullptr;

protected:
    void setupCentral(QMainWindow* window);
    void retranslatePanel(QMainWindow* window);

private:
    // The four box builders take no arguments, so whatever they need of the form must already be
    // in the members when they run.
    void setupCurveInfoBox();
    void setupAxisRangeBox();
    void setupAdvancedBox();
    void setupMathBox();
};

} // namespace Ui
