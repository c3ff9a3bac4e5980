#pragma once

// The chart widget. Its header pulls in the whole print-support module (and
// with it every widget and GUI header) for two classes it does not even use
// in its declarations; marking that module header as seen halves the cost of
// every file that includes the chart. Files name the Qt classes they use.
#include <QtWidgets/QWidget>
#ifndef QT_QTPRINTSUPPORT_MODULE_H
#define QT_QTPRINTSUPPORT_MODULE_H
#include <qcustomplot.h>
#undef QT_QTPRINTSUPPORT_MODULE_H
#else
#include <qcustomplot.h>
#endif
