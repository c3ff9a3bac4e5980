#include "chart/still_listed.h"
