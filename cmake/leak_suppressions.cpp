// Read by LeakSanitizer in the programs of a sanitized build.

/// Libraries that keep some of what they allocate until the process ends.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

/// Keeps every library loaded until the process ends. Mesa unloads its driver when the display
/// closes, and LeakSanitizer would then take what the driver's globals still point to for leaks,
/// with no library name to suppress them by.
extern "C" __attribute__((visibility("default"), used)) int dlclose(void*)
{
    return 0;
}
