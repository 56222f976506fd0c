// Read by LeakSanitizer in the programs of a sanitized build.

/// Libraries that keep some of what they allocate until the process ends.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
