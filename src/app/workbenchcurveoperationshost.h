/*
 * Declares the adapter through which curve operations copy, restyle and deselect curves on the
 * main window.
 */
#pragma once

#include "chart/curveoperationshost.h"

class VorlixWorkbench;

// The main window as the host of its curve operations.
class WorkbenchCurveOperationsHost : public CurveOperationsHost
{
public:
    explicit WorkbenchCurveOperationsHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    void redraw() override;
    void unselectAll() override;
    QCPGraph* copyOf(QCPGraph* source, const QColor& color, const QString& newName) override;
    void drawWithoutMarkers(QCPGraph* curve, int scatterStyle) override;

private:
    // Not owned: the window has to outlive this host.
    VorlixWorkbench& m_vorlix;
};
