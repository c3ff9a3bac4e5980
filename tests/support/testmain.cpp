/*
 * Collects the test classes linked into one executable and runs the one named on the command line.
 * Static Registration objects fill the map before main() begins, so main() only has to look the
 * name up. Leak counting is paused before the application object is built and resumed by a
 * start-up function.
 */
#include "support/testregistry.h"

#include <QCoreApplication>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Registry
{
    std::map<std::string, TestMain::Run> runs;
    std::vector<std::string> duplicates;
};

Registry& registry()
{
    // Registrations in different sources run in no fixed order; a function's static is built on
    // first use, so it is ready for whichever comes first.
    static Registry instance;
    return instance;
}

std::string baseName(const char* path)
{
    std::string name = path;
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    // Cuts at the first dot, after the folders are gone: "a.b/plot.gui.cpp" becomes "plot".
    const auto dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

int usage(const char* program)
{
    std::fprintf(stderr, "usage: %s <test> [QtTest options]\ntests:\n", program);
    for (const auto& entry : registry().runs)
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 1;
}

// LeakSanitizer's switches; null where the program runs without it.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

bool leaksIgnored = false;

// The flag pairs each enable with an earlier disable, as LeakSanitizer stops the program on an
// unmatched one.
void countLeaksAgain()
{
    if (leaksIgnored && __lsan_enable) {
        leaksIgnored = false;
        __lsan_enable();
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(countLeaksAgain)

void TestMain::ignoreLeaksWhileTheApplicationStarts()
{
    if (__lsan_disable && !leaksIgnored) {
        leaksIgnored = true;
        __lsan_disable();
    }
}

TestMain::IgnoredLeaks::IgnoredLeaks()
{
    if (__lsan_disable)
        __lsan_disable();
}

TestMain::IgnoredLeaks::~IgnoredLeaks()
{
    if (__lsan_enable)
        __lsan_enable();
}

TestMain::Registration::Registration(const char* file, Run run)
{
    const std::string name = baseName(file);
    // emplace() keeps the first entry when the name is taken, so the repeated name is noted for
    // main() to report.
    if (!registry().runs.emplace(name, run).second)
        registry().duplicates.push_back(name);
}

// Runs the test class registered under argv[1] with the remaining arguments.
// Its argv[0] names the test, so the application's name is the test's own, as
// when every test had an executable of its own.
int main(int argc, char* argv[])
{
    for (const std::string& name : registry().duplicates) {
        std::fprintf(stderr, "two test classes are registered as %s\n", name.c_str());
        return 1;
    }
    if (argc < 2)
        return usage(argv[0]);
    const auto found = registry().runs.find(argv[1]);
    if (found == registry().runs.end()) {
        std::fprintf(stderr, "no test named %s\n", argv[1]);
        return usage(argv[0]);
    }
    std::string program = argv[0];
    const auto slash = program.find_last_of('/');
    // For "bin/tests plot -v2" this gives "bin/plot", and the test receives "bin/plot" and "-v2"
    // with a count of 2. `arguments` points into this string, so it must not change afterwards.
    program = (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + argv[1];
    std::vector<char*> arguments;
    arguments.push_back(&program[0]);
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    return found->second(static_cast<int>(arguments.size()) - 1, arguments.data());
}
