#include "upper/a.h"
#include "other/d.h"
