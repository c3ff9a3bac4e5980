// Stands for a core file that reaches the chart through a macro include: the
// core wall check must report it.
#define TESSALINE_PROBE_HEADER <plot/chartwidget.h>
#include TESSALINE_PROBE_HEADER
