#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <memory>

class CurveFormulasHost;
class CurveOperations;
class CurveStore;
class UndoService;
class QCPGraph;
class QInputDialog;

// Threshold formulas with their live preview, and the division of two
// selected curves. The source curves never change: results are duplicates,
// made with the history paused so that one user action is one step back.
//
// The preview dialog shows the rule text and the default parameters; each
// edit of its text replaces the preview curve "PreviewThreshold_" + the
// legend-clicked curve's name (an invalid text keeps the last one). Accepted,
// the last text the preview received is applied to the selected curves as
// "Threshold_" + name, in the group + 100 of a grouped source; the dialog is
// disconnected once closed.
class CurveFormulas
{
public:
    CurveFormulas(CurveStore& curves, CurveOperations& operations, UndoService& undo,
                  std::unique_ptr<CurveFormulasHost> host);
    ~CurveFormulas();
    CurveFormulas(const CurveFormulas&) = delete;
    CurveFormulas& operator=(const CurveFormulas&) = delete;

    // --- Threshold ---
    void showPreviewDialog();
    void previewThreshold(const QString& parameterString);
    void previewDialogFinished(int result);
    // An empty string asks for the formula first.
    void applyThreshold(QString parameterString);

    // --- Division ---
    // Each of the two selected curves divided by the other, point by point.
    void divideSelected();
    // "devide_" + the numerator's name; null, with a warning for unequal counts.
    QCPGraph* divide(QCPGraph* numerator, QCPGraph* denominator);

    // The text-input dialog of the preview, made with the window and reused.
    QInputDialog* thresholdInputDialog = nullptr;
    QPointer<QCPGraph> thresholdPreviewGraph;
    // The last parameter string the preview received, as typed.
    QString thresholdParameterString;

private:
    void removePreview();

    CurveStore& m_curves;
    CurveOperations& m_operations;
    UndoService& m_undo;
    std::unique_ptr<CurveFormulasHost> m_host;
    QMetaObject::Connection m_textConnection;
    QMetaObject::Connection m_finishConnection;
};
