#pragma once

#include <QColor>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "interaction/dragfollower.h"

class QCheckBox;
class QCPGraph;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class Label;
class SBoundaryLineEdit;
class TabDoseAnalysisWindow;
class AnalysisHost;

// The frame of the tool and analysis windows that the main window opens.
// Each is a top-level window owned by its main window (so none outlives the
// chart it works on). A window of a kind the main window looks up makes the
// main window's registry forget its kind when it closes (WindowRegistry). A
// window either carries its own title
// or sits in a scroll area that is its visible frame.
//
// It offers ready-made rows that subclasses place in their own layouts: the
// boundary row ("Show Boundaries", "LB:", "RB:") with its two boundary lines
// on the chart, the colour row, the font row and the add-label row.
class AnalyzeWindow : public QWidget, public DragFollower
{
    Q_OBJECT
public:
    enum Frame { OwnFrame, ScrollFrame };
    enum CloseBehaviour { DeleteOnClose, HideOnClose };
    // ForgottenOnClose: the close handler makes the registry forget the
    // window's kind.
    enum Registration { NotForgotten, ForgottenOnClose };
    // The window's curve is the main window's legend-clicked curve.
    AnalyzeWindow(AnalysisHost* host, const QString& title, Registration registration,
                  Frame frame = OwnFrame, CloseBehaviour behaviour = DeleteOnClose);
    // The row layouts have no parent; the window deletes the ones no layout took.
    ~AnalyzeWindow() override;

    AnalysisHost* host() const { return m_host; }
    // The top-level widget that carries the window title.
    QWidget* frame() const;
    // The settings object last given to loadJsonObject.
    QJsonObject loadedSettings() const { return m_loadedSettings; }
    // The curve the window was opened for while it is still on the chart.
    QCPGraph* getGraph() const;

    // The two windows shown as tabs of the dose tab window keep their tab window.
    virtual void setParentTabWindow(TabDoseAnalysisWindow* tabWindow);
    TabDoseAnalysisWindow* getParentTabWindow() const;

    // Builds the rows hidden; subclasses place the layouts they want and
    // show them.
    virtual void createUI();
    virtual void setFineTuningInterface_forLabel(Label* label);
    // The colour the preview shows and the font size typed, for the label.
    QColor getPreviewColor() const;
    int getFontSizeInput() const;
    // The main window's redraw (theme first).
    void replot();

    // Following drags on the chart (DragFollower): a window follows none
    // unless it declares its place. The places in use: VCSEL correction 10, VCSEL aluminium concentration 20, VCSEL
    // aluminium depth 30, RSF calibration 40, element concentration along x 50
    // and along y 60, four-element depth calibration 70 at a step and 85 at a
    // release, range 80, dose 90, thickness 100, decay length 110, junction
    // depth 120.
    int dragPlace(DragMoment moment) const override;
    // By default the boundary inputs copy the dragged lines' places, at a
    // step and at the release alike.
    void followDragStep() override;
    void followDragRelease(QMouseEvent* event) override;

    // The window's curve as it was given; read it through getGraph.
    QPointer<QCPGraph> graph;
    int inputWidth = 50;

    QLabel* realTimeResultLabel = nullptr;
    QCheckBox* showBounudaries_checkBox = nullptr;
    QLabel* leftBoundary_label = nullptr;
    QLabel* rightBoundary_label = nullptr;
    QLineEdit* leftBoundary_input = nullptr;
    QLineEdit* rightBoundary_input = nullptr;
    // Unremovable vertical lines on the chart; the window removes them when
    // it closes. Null until first drawn, or once gone from the chart.
    QPointer<QCPGraph> leftBoundaryLine;
    QPointer<QCPGraph> rightBoundaryLine;
    QHBoxLayout* rangeLayout = nullptr;

    QCheckBox* useCurveColor_checkBox = nullptr;
    QWidget* colorPreview_widget = nullptr;
    QPushButton* useCustomColor_button = nullptr;
    QHBoxLayout* chooseColorLayout = nullptr;
    QCheckBox* addArrow_checkBox = nullptr;
    QLabel* fontSize_label = nullptr;
    QLineEdit* fontSize_input = nullptr;
    QHBoxLayout* fontSizeAddArrowLayout = nullptr;
    QPushButton* addLabelButton = nullptr;
    QHBoxLayout* addLabelButtonLayout = nullptr;

    // Set by the auto-process step row that adopts the window.
    bool openedForAutoProcess = false;
    bool rangeLayoutVisible = false;
    bool chooseColorLayoutVisible = false;
    bool fontSizeAddArrowLayoutVisible = false;
    bool addLabelButtonLayoutVisible = false;
    bool realTimeResultLabelVisible = false;

public slots:
    // Shows the visible frame.
    void showFrame();
    void loadJsonObject(QJsonObject settings);
    // "Opening": a dialog of the main window opens, so this window goes
    // below it; "Closing": it comes back on top.
    virtual void changeWindowStaysOnTopFlag(QString status);
    void disconnectOpenSaveWarningDialogStatus();

    // The position of a selected boundary line goes into its input.
    virtual void renewBoundariesInput_byMouseDragging();
    virtual void renewRealTimeResultLabel();
    virtual void replaceLabelButton_clicked();
    virtual void emitRenewBoundariesInputSignal_byMouseDragging();
    virtual void addLabelButton_clicked();
    virtual void emitFocusedLineEdit(SBoundaryLineEdit* focusedLineEdit);

    // The boundary line of that side moves to pos, which its input shows.
    void setLeftBoundary(double pos);
    void setRightBoundary(double pos);
    void leftBoundary_input_editingFinished();
    void rightBoundary_input_editingFinished();
    // The line positions; -1e20 and 1e20 while a line is missing or hidden.
    double getLeftBoundaryPos();
    double getRightBoudaryPos();
    void showBounudaries_checkBox_stateChanged();

    virtual void useCurveColor_checkBox_stateChanged();
    // A cancelled dialog keeps the colour shown.
    void useCustomColor_button_clicked();
    void setColorPreview_widgetColor(QColor color);
    void setRangeLayoutVisible(bool visible);
    void setChooseColorLayoutVisible(bool visible);
    void setFontSizeAddArrowLayoutVisible(bool visible);
    void setAddLabelButtonLayoutVisible(bool visible);
    void setRealTimeResultLabelVisible(bool visible);

signals:
    void closeSignal();
    void gotFocusedLineEdit(SBoundaryLineEdit* focusedLineEdit);
    void renewBoundaryInput_byMouseDragging();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Asked before the frame closes; false keeps it open.
    virtual bool closeAllowed();
    // Runs once when the frame closes, before it goes: the boundary row is
    // switched off, the boundary lines leave the chart, closeSignal is sent.
    virtual void windowClosing();
    // Removes a line of this window from the chart (when it is still there).
    void removeBoundaryLine(QPointer<QCPGraph>& line);
    // The scroll-area frame of a window that has one: on top of other
    // windows, at least this size, growing with its content within the
    // screen's available area and scrolled beyond it
    // (ToolWindowPlacer::growWithContent). Nothing for an own frame.
    void setUpScrollFrame(int width, int height);
    // Replace mode for a label: the add button, captioned `caption`, now
    // replaces; the colour preview and the font size take the label's.
    void switchToReplacing(Label* label, const QString& caption);
    // True, after a warning, when the label being replaced, respectively
    // the window's curve, has left the chart meanwhile (the window stays
    // open with what was typed).
    bool warnLabelGone(const QObject* label);
    bool warnCurveGone(const QCPGraph* curve);
    // The layout of a marker window over a range of its curve: curveName,
    // the result line when asked for, then the boundary, colour, font and add
    // rows, all shown. The preview takes the curve's colour (when there is
    // one), the boundaries stay on the chart while the window is open, and a
    // marker carries no arrow.
    void layOutRangeMarkerRows(QLabel* curveName, bool withResult, const QCPGraph* curve);
    // Ends a window's layout with the colour, font and add rows, all shown,
    // and gives the layout to the window.
    void finishWithLabelRows(QVBoxLayout* layout);

private:
    void moveBoundary(QPointer<QCPGraph>& line, QLineEdit* input, double pos);

    AnalysisHost* m_host = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    Registration m_registration = NotForgotten;
    QJsonObject m_loadedSettings;
    QPointer<TabDoseAnalysisWindow> m_parentTabWindow;
};
