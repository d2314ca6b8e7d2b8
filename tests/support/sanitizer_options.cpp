// Sanitizer settings built into every test program, so they hold however the
// test is started (ctest, a debugger, by hand).

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Leaks inside system libraries that our code cannot free.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libdbus\n"
           "leak:libxcb\n"
           "leak:libX11\n"
           "leak:libglib\n"
           "leak:libgobject\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Core\n"
           "leak:libQt6Widgets\n"
           "leak:libQt6DBus\n"
           "leak:libQt6XcbQpa\n"
           "leak:libQt6WaylandClient\n"
           "leak:libwayland-client\n";
}

}
