// The font library's matching thread can still hold its caches when the
// leak check runs at exit; what it allocated is not ours to free.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libpangoft2-1.0.so\n";
}
#endif
