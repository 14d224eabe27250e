// In sanitized builds: what the leak checker leaves out for lumobook-play.
#if defined(__SANITIZE_ADDRESS__)
// Fontconfig's caches, made when text is first laid out, live as long as the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
