/*
 * Gives the interface's defaulted destructor its out-of-line definition.
 */
#include "calibration/embeddedworkbench.h"

EmbeddedWorkbench::~EmbeddedWorkbench() = default;
