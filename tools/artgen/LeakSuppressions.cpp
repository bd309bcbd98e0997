// Fontconfig keeps its font cache for the life of the process (the digit
// and picture labels are drawn with it); the leak checker of sanitized
// builds is told so, so that the generator ends clean.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
