#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

#include "rework/boundarypairs.h"
#include "rework/reworkwindow.h"

class AlignmentProcedures;
class ConstantController;
class QCheckBox;
class QCPGraph;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
class ShiftController;
class TabAdjustBackgroundReworkWindow;

// The rework window of the background and concentration adjustments: the
// shift panel moves the rework curve (the test measurement) and gives the
// factor as the ratio of its moved average to its opening average, the
// constant panel gives the constant c1 as a power of ten, c2 is typed; the
// temp curve shows the rework curve less the constant, and the apply button
// gives the reference curve value x factor - (c1 + c2) inside the depth
// intervals, always from the reference curve's opening copy. The intervals
// are pairs of unremovable vertical lines; element-concentration tabs also
// stretch the depth axis inside them. A window made for a tab of the tabbed
// window hands its Continue, Finished, apply and constant work to it.
//
// The first constructor serves C and O background, the second the element
// background (with the element) and the concentration tabs (with the
// process). A window whose curves or data do not fit shows only the
// close-me note.
class AdjustBackGroundReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    AdjustBackGroundReworkWindow(ReworkHost* host, QString reworkCurveName,
                                 QString referenceCurveName);
    AdjustBackGroundReworkWindow(ReworkHost* host, QString reworkCurveName,
                                 QString referenceCurveName, QString elementName);
    ~AdjustBackGroundReworkWindow() override;

    void createUI() override;

    static const QString closeMeText;
    static const QString wrongCurveMessage;
    // A factor that is no usable number (0, infinite, none) changes nothing.
    static const QString unusableFactorMessage;

    // The window shows only the close-me note.
    bool isCloseMeNote() const { return closeMeLabel != nullptr; }

    // The tabbed window that holds this window as a tab; none alone.
    QPointer<TabAdjustBackgroundReworkWindow> tabMaster;
    int tabIndex = -1;
    bool isElementMode = false;
    // "adjust Element concentration" or "adjust VCSEL concentration" in a tab.
    QString processName;
    // The element of the element background; empty otherwise.
    QString elementName;
    QString reworkCurveName;
    QString referenceCurveName;
    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> referenceCurve;
    // Hidden copies taken at opening; the window's own.
    QPointer<QCPGraph> originalReworkCurve;
    QPointer<QCPGraph> originalReferenceCurve;
    QPointer<QCPGraph> graphApplyingFactorAndConstant;
    double factor = 1.0;
    double constant = 0.0;

    QPointer<ShiftController> shiftController;
    QPointer<ConstantController> constantController;
    QPointer<ConstantController> horizonMagnifyFactorController;

    // The seven rows, top to bottom.
    QWidget* panelsRow = nullptr;
    QWidget* formulaRow = nullptr;
    QWidget* factorConstantRow = nullptr;
    QWidget* boundariesRow = nullptr;
    QWidget* scaleRow = nullptr;
    QWidget* thresholdRow = nullptr;
    QWidget* bottomRow = nullptr;

    QLabel* formulaLabel = nullptr;
    QLineEdit* formulaInput = nullptr;
    QPushButton* formulaButton = nullptr;
    QLabel* factorLabel = nullptr;
    QLineEdit* factorInput = nullptr;
    QLabel* constantLabel = nullptr;
    QCheckBox* constantNegativeBox = nullptr;
    QLineEdit* constantInput = nullptr;
    QLabel* constant2Label = nullptr;
    QLineEdit* constantInput2 = nullptr;
    QCheckBox* constant2NegativeBox = nullptr;
    QLabel* boundariesLabel = nullptr;
    QCheckBox* applyingBoundariesBox = nullptr;
    QPushButton* addBoundaryButton = nullptr;
    QLabel* scaleLabel = nullptr;
    QLabel* magnifyDoneLabel = nullptr;
    QCheckBox* magnifyDoneBox = nullptr;
    QLabel* thresholdLabel = nullptr;
    QLineEdit* thresholdInput = nullptr;
    QLabel* tLLabel = nullptr;
    QLineEdit* tLInput = nullptr;
    QLabel* tRLabel = nullptr;
    QLineEdit* tRInput = nullptr;
    QPushButton* applyButton = nullptr;
    QPushButton* finishedButton = nullptr;
    QPushButton* continueButton = nullptr;
    QLabel* closeMeLabel = nullptr;

    double averageStartDepth = 180.0;
    double originalReworkAverage = 0.0;

    // The intervals: which pairs are shown and where their lines stand.
    BoundaryPairs boundaryPairs;
    QPointer<QCPGraph> firstBoundaryLeftLine;
    QPointer<QCPGraph> firstBoundaryRightLine;
    QList<QCheckBox*> appendedBoundaryBoxes;
    QList<QPointer<QCPGraph>> appendedLeftLines;
    QList<QPointer<QCPGraph>> appendedRightLines;

    QString fcBoundaries;
    bool factorInputEnteredEnabled = true;
    double oldInputFactor = 1.0;
    double justInputFactor = 1.0;
    double oldInputConstant = 0.0;
    double justInputConstant = 0.0;
    double oldInputScale = 1.0;
    double justInputScale = 1.0;

signals:
    void factor_input_entered_signal(double value);
    void constant_input_entered_signal(double value);

public slots:
    // --- The window (adjustbackgroundreworkwindow.cpp) ---
    void finished_and_continue() override;
    void finished_and_stop() override;
    void rewind_curve_when_finished();
    void revisedUI_based_on_processName(QString processName);
    void setTabMaster(TabAdjustBackgroundReworkWindow* tabMaster);
    void setTabIndex(int index);
    QCPGraph* getReworkCurve();
    void setReworkCurve(QCPGraph* reworkCurve);
    QCPGraph* getOriginalReworkCurve();
    void setOriginalReworkCurve(QCPGraph* originalReworkCurve);
    void setShiftControllerOriginalReworkCurve(QCPGraph* originalReworkCurve);
    void reset_tabMaster_originalReworkCurve();
    bool isMagnifyDoneChecked();
    void setMagnifyDoneChecked(bool checked);
    void renewAllCurves();
    void setGraphApplyingFactorAndConstant(QCPGraph* graphApplyingFactorAndConstant);
    void set_factor_constant_sliders_visible(bool visible);
    void set_factor_constant_sliders_enable(bool enable);
    void set_factor_input_visible(bool visible);
    void set_factor_input_enable(bool enable);
    void set_constant_input_visible(bool visible);
    void set_constant_input_enable(bool enable);
    void set_constant_input_2_visible(bool visible);
    void set_constant_input_2_enable(bool enable);
    void set_factor_constant_inputs_visible(bool visible);
    void set_factor_constant_inputs_enable(bool enable);
    void set_FC_Controllers_visible(bool visible);
    void set_FC_Controllers_enable(bool enable);
    void set_Magnify_Controller_visible(bool visible);
    void set_Magnify_Controller_enable(bool enable);
    void set_Formula_Widgets_visible(bool visible);
    void set_Formula_Widgets_enable(bool enable);
    void set_Applying_Boundaries_visible(bool visible);
    void set_test_widgets_visible(bool visible);

    // --- Boundaries and horizontal scale (adjustbackgroundreworkwindow_boundaries.cpp) ---
    void show_applying_boundary_lines(int state);
    void add_appended_boundaries();
    void show_appended_boundaries_lines(int state, int index = -1);
    int detectCheckBoxIndex_thatChanged();
    void reget_all_boundariesPos();
    QList<double> getAllBoundariesLeftPos();
    QList<double> getAllBoundariesRightPos();
    QList<double> get_added_boundaries_leftPos();
    QList<double> get_added_boundaries_rightPos();
    QList<int> getAllBoundariesLeftIndex(QString curveType);
    QList<int> getAllBoundariesRightIndex(QString curveType);
    QList<QCheckBox*> getAllBoundaries_CheckBoxList();
    QList<QCPGraph*> getAllBoundariesLeft_List();
    QList<QCPGraph*> getAllBoundariesRight_List();
    QCPGraph* get_UnNULL_Boundary(QList<QCPGraph*>* boundariesList, int unNullCount);
    double get_first_boundary_leftPos();
    double get_first_boundary_rightPos();
    void set_boundaries_and_other_properties_for_shiftController();
    void setBoundariesColor(QColor color);
    void setBoundariesVisible(bool visible);
    void vanishAllBoundries();
    void record_just_input_scale(QString scaleString);
    void setInitialScaleInputText(double scale);
    void record_old_input_scale();
    double getDeltaScale();
    void calculate_magnify();
    void renew_interfaces();
    void generateGraphApplyingMagnify(double magnify, QList<int>* allBoundariesLeftIndex,
                                      QList<int>* allBoundariesRightIndex,
                                      QCPGraph* tempGraphAppliedMagnify);
    void reallocateBoundariesAfterMagnify_byBoundaryChecking(
        QList<int>* reworkCurve_allBoundariesLeftIndex,
        QList<int>* reworkCurve_allBoundariesRightIndex, QCPGraph* reworkCurve_AppliedMagnify,
        QList<int>* referenceCurve_allBoundariesLeftIndex,
        QList<int>* referenceCurve_allBoundariesRightIndex,
        QCPGraph* referenceCurve_AppliedMagnify);
    void reallocateBoundariesAfterMagnify(QList<int>* allBoundariesLeftIndex,
                                          QList<int>* allBoundariesRightIndex,
                                          QCPGraph* tempGraphAppliedMagnify = nullptr);
    void show_addedBoundaryIntervals_checkBoxState_List();

    // --- Factor, constants and formula (adjustbackgroundreworkwindow_values.cpp) ---
    double getFactor();
    double getConstant();
    double getConstant_1_plus_2();
    double getConstant_forCalculation();
    void setFactorInputText(double factor);
    void setConstantInputText(double constant);
    void setInitialFactorInputText(double factor);
    void setInitialConstantInputText(double constant);
    void record_just_input_factor(QString factorString);
    void record_just_input_constant(QString constantString);
    void record_old_input_factor();
    void record_old_input_constant();
    double getDeltaFactor();
    double getDeltaConstant();
    void renew_all_tabs_factor_caused_by_firstTab();
    void renew_all_tabs_constant_caused_by_firstTab();
    void calculate_factor();
    void calculate_constant();
    void factor_input_entered();
    void constant_input_entered();
    void emitFactorInputReturned();
    double set_constant_to_proper_sign(int state);
    double set_constant_2_to_proper_sign(int state);
    QCPGraph* generateGraphApplyingConstant(double constant, QList<double>* allBoundariesLeftPos,
                                            QList<double>* allBoundariesRightPos,
                                            QCPGraph* graphAppliedConstant = nullptr);
    void record_fcBoundaries(QCPGraph* recordedCurve, bool need_constant_2 = false);
    void record_fcBoundaries_forBothGraphs(bool need_constant_2 = false);
    QString get_FCBoundaries();
    void set_FCBoundaries(QString FCSBoundaries);
    void load_FCBoundaries_to_Tab();
    void apply_button_clicked();
    void alarm_test();
    void rewindToOriginalStatus();
    void formula_calculate();
    double getAverageOfBoundaries();
    double applyFormula(double x);
    QString formatFormula(QString formula);
    bool formulaInValid(QString formula);
    bool candidateIsOperator(QString candidate);
    double getMagnify();
    void factor_input_editingFinished();
    void set_factor_input_entered_enable(bool enable);
    void forceTriggerFactorConstantInputEntered();
    double tabX_constant_Display_to_Calculation(double constant);
    double tabX_constant_Calculation_to_Display(double constant);

public:
    // The temp curve: found by its name, made from the rework curve when
    // missing. None without a rework curve.
    QCPGraph* tempCurve();
    QString tempCurveName() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A tab page is placed by its tabbed window, not by the main window.
    void showEvent(QShowEvent* event) override;

private:
    void construct(bool elementMode, const QString& elementOrProcess);
    bool prepareElementOrProcess(const QString& elementOrProcess, QList<QCPGraph*>& shown);
    void showCloseMeNote();
    QWidget* makeRow(const QList<QWidget*>& widgets);
    void connectWidgets();
    AlignmentProcedures& procedures();
    // The rework curve, found again by name when a restore of the chart
    // replaced it; the same for the reference curve.
    QCPGraph* rework();
    QCPGraph* reference();

    // Boundaries: the positions of shown lines read back into the pairs
    // (the user may have dragged them), and a pair's lines drawn or removed.
    void syncBoundaryPositions();
    void applyBoundaryChanges(const QVector<BoundaryPairs::Change>& changes);
    void syncBoundaryBoxes();
    QPointer<QCPGraph>& leftLine(int index);
    QPointer<QCPGraph>& rightLine(int index);
    // The lines of interval n of the lists: the main pair for 0, else the
    // n-th shown appended pair.
    QCPGraph* intervalLine(bool left, int interval);
    double mainLeftOrWhole();
    double mainRightOrWhole();
    void showHighestOfRework(double left, double right);

    // The constant c reaches the temp curve (alone or through the tabbed window).
    void applyConstant(double c);
    // Warned once until a factor goes through again.
    void refuseFactor();
    bool m_factorRefusalShown = false;
    // Set while a check box is set by the window itself.
    bool m_settingBoxes = false;
};
