#pragma once

#include "analysis/analyzewindow.h"

// The quantitative analysis window. Placeholder until its subsystem lands:
// it opens, takes its settings object, keeps them for the analysis-window
// list through its keep button, says when it gets the focus and when it goes.
class QuantitativeAnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit QuantitativeAnalysisWindow(AnalysisHost* host);

    // Whether the window's rectangle labels are active.
    bool labelsEnabled() const { return m_labelsEnabled; }

public slots:
    void enableAllLabel();
    void disableAllLabel();
    void areaTypeCheckBoxClicked();
    void mtxListCheckBoxClicked();
    void keepButtonClicked();

signals:
    void quantitativeAnalysisWindowDestroied(QuantitativeAnalysisWindow*);
    void gotFocus(QuantitativeAnalysisWindow*);

protected:
    bool event(QEvent* event) override;
    void windowClosing() override;

private:
    bool m_labelsEnabled = false;
};
