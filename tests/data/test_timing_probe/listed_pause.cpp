// Probe of check_test_timing.py: a pause on the check's own list passes.
#include <thread>

void slowClient(int sock)
{
    for (char byte : std::string("GET / HTTP/1.1\r\n\r\n")) {
        ::send(sock, &byte, 1, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}
