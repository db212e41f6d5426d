/// Mesa's driver keeps a few blocks in its globals, which look lost once the last context has unloaded it. No code of
/// ours is ever unloaded, so this hides none of our leaks. The pixel library that the video libraries bring in keeps a
/// block of its own for the life of the process. LeakSanitizer looks for the function by its name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\nleak:libpixman-1.so";
}
