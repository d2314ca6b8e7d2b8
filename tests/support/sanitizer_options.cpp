// Sanitizer settings built into every test program, so they hold however the
// test is started (ctest, a debugger, by hand).

extern "C" {

// intercept_tls_get_addr=0: this compiler's runtime takes a thread-local block that
// glibc's malloc placed 16 bytes into a page for one with an old glibc header, reads
// its start and size from the bytes before it, and the leak check's tracer then
// crashes on the bogus range at exit ("Tracer caught signal 11"), after a test that
// passed. Whether it happens depends on where malloc put the block, so it came and
// went with the face cache and the load. glibc has allocated those blocks with
// malloc since 2.25; off, they are scanned as ordinary heap reachable from the
// thread, so no leak goes unseen and none is invented.
const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0";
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
