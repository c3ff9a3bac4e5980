#include <QApplication>
#include <clocale>

#include "app/vorlixworkbench.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // libxlsxwriter formats numbers with the C library.
    std::setlocale(LC_NUMERIC, "C");
    {
        VorlixWorkbench window;
        window.show();
        app.exec();
    }
    return 0;
}
