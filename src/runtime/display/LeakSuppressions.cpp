// Fontconfig and pango keep their font caches for the life of the process
// (and the window system's D-Bus link its buffers) and never free them; the
// leak checker of sanitized builds is told so, so that every program drawing
// text ends clean.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n"
           "leak:libdbus-1.so\n";
}

// The known caches are not worth a table at every exit.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
