#include "app/vorlixworkbench.h"
