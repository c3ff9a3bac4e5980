#pragma once

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class QWidget;

// The controls of the main window's form that the pointer interaction reads
// and sets: the position and curve fields, the axis locks, the move actions,
// the "Locked" box with what it disables, the split line's box and field,
// the anti-negative band's action and what the keys reach. The form keeps
// them; every one is set.
struct PointerControls
{
    // The window: the parent of shortcuts and menus, and the object whose
    // slots the shortcut and menu entries name.
    QWidget* window = nullptr;

    QLabel* mousePosition = nullptr;
    QCheckBox* showY3Axis = nullptr;
    QLineEdit* curveDescription = nullptr;
    // An axis whose button reads "Unlock" keeps its range.
    QPushButton* xLock = nullptr;
    QPushButton* y1Lock = nullptr;
    QPushButton* y2Lock = nullptr;
    QPushButton* y3Lock = nullptr;

    // The four move actions, in the order of InteractionState::MoveAction.
    QAction* moveActions[4] = {};
    QGroupBox* mathOperation = nullptr;

    // "Locked" and the controls it disables.
    QCheckBox* locked = nullptr;
    QPushButton* curveSplit = nullptr;
    QPushButton* curveMerge = nullptr;
    QPushButton* mergeCurve = nullptr;
    QPushButton* mathEnable = nullptr;
    QMenu* splitMenu = nullptr;
    QMenu* mergeMenu = nullptr;

    // The split line's box, its position field and "Get".
    QCheckBox* splitLine = nullptr;
    QLineEdit* splitField = nullptr;
    QPushButton* getPoint = nullptr;
    QAction* antiNegtiveMode = nullptr;

    // What the keys reach: the control panel, full screen and the four
    // parameter sliders in the order of F1 to F4.
    QAction* controlPanel = nullptr;
    QWidget* controlPanelWidget = nullptr;
    QAction* fullScreen = nullptr;
    QSlider* parameterSliders[4] = {};
};
