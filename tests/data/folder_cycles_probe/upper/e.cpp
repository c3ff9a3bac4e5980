#include "app/root.h"
