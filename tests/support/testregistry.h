#pragma once

// The registry of a folder's test executable (see testmain.h).
namespace TestMain {

using Run = int (*)(int argc, char* argv[]);

// Registers run() under the base name of file (its extension stripped).
struct Registration
{
    Registration(const char* file, Run run);
};

// Under LeakSanitizer, what is allocated from here until the application
// object has started is not counted as leaked: Qt 5's offscreen platform
// never frees its screen and cursor. Nothing of ours runs meanwhile, and
// counting starts again in a start-up function of the application.
void ignoreLeaksWhileTheApplicationStarts();

// Under LeakSanitizer, what is allocated while one lives is not counted as
// leaked: for a library's own leak, around the one call that makes it.
class IgnoredLeaks
{
public:
    IgnoredLeaks();
    ~IgnoredLeaks();
    IgnoredLeaks(const IgnoredLeaks&) = delete;
    IgnoredLeaks& operator=(const IgnoredLeaks&) = delete;
};

} // namespace TestMain
