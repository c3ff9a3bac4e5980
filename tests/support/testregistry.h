#pragma once

// The registry of a folder's test executable (see testmain.h).
namespace TestMain {

using Run = int (*)(int argc, char* argv[]);

// Registers run() under the base name of file (its extension stripped).
struct Registration
{
    Registration(const char* file, Run run);
};

} // namespace TestMain
