#pragma once

#include "rework/plainreworkwindow.h"

class QCheckBox;
class QSlider;

// (least form) The rework window of the point-to-point align steps: the
// step id, the "Save Arrow Data" box whose every change goes back to the
// helper as its save-arrow decision, the "Dedupe" box, the match-score
// slider (threshold x 100) and the service-arrow flag. Finished, Continue
// and the close box.
class ArrowsAlignReworkWindow : public PlainReworkWindow
{
    Q_OBJECT
public:
    ArrowsAlignReworkWindow(VorlixWorkbench* vorlix, QString reworkCurveName,
                            QString referenceCurveName);

    // Slider steps per unit of match score.
    static constexpr double matchScoreSliderScale = 100.0;

    void setActionId(int actionId) { m_actionId = actionId; }
    int getActionId() const { return m_actionId; }
    void setSaveArrowCheckBoxChecked(bool checked);

    QCheckBox* saveArrowCheckbox = nullptr;
    QCheckBox* filterDedupedCheckBox = nullptr;
    QSlider* matchScoreSlider = nullptr;
    // Continue rewinds the alignment first on the service steps.
    bool rewindOnContinue = false;

signals:
    void saveArrowCheckboxStateChangedSignal(int state);

private:
    int m_actionId = -1;
};
