// In sanitized builds: what the leak checker leaves out for these tests.
#if defined(__SANITIZE_ADDRESS__)
// SDL's D-Bus connection and fontconfig's caches live as long as the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }
#endif
