#pragma once

// The chart header, then a type of ours that nothing here includes.
#include <qcustomplot.h>

CurveTags tagsOfTheChart();
