/// Mesa's driver keeps a few blocks in its globals, which look lost once the last context has unloaded it. No code of
/// ours is ever unloaded, so this hides none of our leaks. LeakSanitizer looks for the function by its name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>";
}
