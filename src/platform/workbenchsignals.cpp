/*
 * Passes the parent to QObject; the signals need no code here.
 */
#include "platform/workbenchsignals.h"

WorkbenchSignals::WorkbenchSignals(QObject* parent) : QObject(parent) {}

WorkbenchSignals::~WorkbenchSignals() = default;
