// The sanitizer build's options for the scenes' tests, which build screens and draw them through an
// OpenGL context. The system's OpenGL driver keeps memory that it allocated for its own set-up until the
// process ends, with no stack that a suppression could name; so these tests are checked for every fault but
// leaks. The game's rules, which the scenes call, are checked for leaks in the game's own test binary.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
