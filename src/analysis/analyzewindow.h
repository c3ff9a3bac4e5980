#pragma once

#include <QColor>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class Label;
class VorlixWorkbench;

// The frame of the tool and analysis windows that the main window opens.
// Each is a top-level window owned by its main window (so none outlives the
// chart it works on) and tells the main window when it closes, through the
// clearing slot of its registry entry. A window either carries its own title
// or sits in a scroll area that is its visible frame.
class AnalyzeWindow : public QWidget
{
    Q_OBJECT
public:
    enum Frame { OwnFrame, ScrollFrame };
    enum CloseBehaviour { DeleteOnClose, HideOnClose };

    // clearingSlot: the main-window slot the close handler calls (null: none).
    AnalyzeWindow(VorlixWorkbench* vorlix, const QString& title, const char* clearingSlot,
                  Frame frame = OwnFrame, CloseBehaviour behaviour = DeleteOnClose);
    // The row layouts have no parent; the window deletes the ones no layout took.
    ~AnalyzeWindow() override;

    VorlixWorkbench* vorlix() const { return m_vorlix; }
    // The top-level widget that carries the window title.
    QWidget* frame() const;
    // The settings object last given to loadJsonObject.
    QJsonObject loadedSettings() const { return m_loadedSettings; }

    void setParentTabWindow(AnalyzeWindow* tabWindow) { m_parentTabWindow = tabWindow; }
    AnalyzeWindow* parentTabWindow() const { return m_parentTabWindow; }

    // The ready-made rows of the marker windows (least form): the colour, font
    // and add-label rows; the boundary row comes with the analysis windows.
    // Subclasses place the layouts they want; createUI builds them hidden.
    virtual void createUI();
    virtual void setFineTuningInterface_forLabel(Label* label);
    // The colour the preview shows and the font size typed, for the label.
    QColor getPreviewColor() const;
    int getFontSizeInput() const;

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
    bool chooseColorLayoutVisible = false;
    bool fontSizeAddArrowLayoutVisible = false;
    bool addLabelButtonLayoutVisible = false;

public slots:
    // Shows the visible frame.
    void showFrame();
    void loadJsonObject(QJsonObject settings);
    // "Opening": a dialog of the main window opens, so this window goes
    // below it; "Closing": it comes back on top.
    virtual void changeWindowStaysOnTopFlag(QString status);
    void disconnectOpenSaveWarningDialogStatus();

    virtual void replaceLabelButton_clicked();
    virtual void addLabelButton_clicked();
    void useCurveColor_checkBox_stateChanged();
    // A cancelled dialog keeps the colour shown.
    void useCustomColor_button_clicked();
    void setColorPreview_widgetColor(QColor color);
    void setChooseColorLayoutVisible(bool visible);
    void setFontSizeAddArrowLayoutVisible(bool visible);
    void setAddLabelButtonLayoutVisible(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs once when the frame closes, before it goes.
    virtual void windowClosing();

private:
    VorlixWorkbench* m_vorlix = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    const char* m_clearingSlot = nullptr;
    QJsonObject m_loadedSettings;
    QPointer<AnalyzeWindow> m_parentTabWindow;
};
