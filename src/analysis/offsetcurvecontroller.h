#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "analysis/offsetcurve.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// One row of the offset manager window: the enable box (the curve's name)
// and the start, offset and multiplier inputs with "Reset". Enabling the
// row selects its offset curve; the curve's signals write the values it
// takes back into the inputs.
class OffsetCurveController : public QWidget
{
    Q_OBJECT
public:
    explicit OffsetCurveController(OffsetCurve* offsetCurve);

    QCheckBox* enableCheckBox() const { return m_enable; }
    QLineEdit* startInput() const { return m_start; }
    QLineEdit* offsetInput() const { return m_offset; }
    QLineEdit* multiplierInput() const { return m_multiplier; }
    QPushButton* resetButton() const { return m_reset; }

signals:
    void offsetCurveControllerEnabled(bool, QString);

public slots:
    void enableCheckBoxStateChanged();
    void startInputEditingFinished();
    void offsetInputEditingFinished();
    void multiplierInputEditingFinished();
    // Start line and offset 0, and the multiplier that changes nothing on
    // the curve's value axis.
    void resetButtonClicked();
    void set_xSettingEnabled(bool enable);
    void set_ySettingEnabled(bool enable);
    void setSelected(bool selected);
    QString getOffsetCurveFileName() const;
    QString getOffsetCurveName() const;
    OffsetCurve* getOffsetCurve() const { return m_curve; }
    bool isSelected() const;
    void setStartInputText(double startLinePos);
    void setOffsetInputText(double offset);
    void setMultiplierInputText(double multiplier);

protected:
    // Closing a row deselects its curve.
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<OffsetCurve> m_curve;
    QCheckBox* m_enable = nullptr;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_offset = nullptr;
    QLineEdit* m_multiplier = nullptr;
    QPushButton* m_reset = nullptr;
};
