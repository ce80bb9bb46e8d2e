// The sanitizer build's options for the tests that draw. The system's OpenGL driver keeps memory that it
// allocated for its own set-up until the process ends, and its JIT-compiled code leaves no stack that a
// suppression could name; so these tests are checked for every fault but leaks. The other test binaries,
// which hold the game's own code, are checked for leaks too.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
