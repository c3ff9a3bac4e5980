#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "analysis/offsetcurve.h"

class QCheckBox;

// One row of an element list: the single toggle (the curve's name) and the
// same-element box (the element + "-all"). A mirrored curve's row follows
// its new name.
class ToggleController : public QWidget
{
    Q_OBJECT
public:
    explicit ToggleController(OffsetCurve* offsetCurve);

    QString getOffsetCurveFileName() const;
    QString getOffsetCurveName() const;
    OffsetCurve* getOffsetCurve() const { return m_curve; }
    bool isSelected() const;
    // The row's slot runs only when the state changes.
    void setSelected(bool selected);
    QCheckBox* singleToggle() const { return m_single; }
    QCheckBox* sameElementToggle() const { return m_sameElement; }

    // The text of a curve name before its first "-".
    static QString elementOf(const QString& curveName);

signals:
    void singleElementToggleOnSignal(ToggleController*);
    void singleElementToggleOffSignal(ToggleController*);
    void sameElementToggleOnSignal(ToggleController*);
    void sameElementToggleOffSignal(ToggleController*);

public slots:
    void setElementName(QString elementName);
    void singleToggleCheckBoxStateChanged();
    void sameElementToggleCheckBoxStateChanged();

private:
    QPointer<OffsetCurve> m_curve;
    QCheckBox* m_single = nullptr;
    QCheckBox* m_sameElement = nullptr;
};
