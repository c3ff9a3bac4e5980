// The owner of the core tests' shared precompiled header: it compiles
// nothing of its own.
