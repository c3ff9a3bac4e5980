#include "lower/c.h"
