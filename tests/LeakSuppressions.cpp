// Read by LeakSanitizer at start. glibc 2.36's newlocale loses the copy of LOCPATH it makes, and
// the tests set LOCPATH for their "," locale: a leak in the C library, not in the calculator.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:argz_add_sep\n";
}
