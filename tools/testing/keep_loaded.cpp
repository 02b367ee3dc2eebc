// Preloaded into the test programs of a sanitize build (see run-test.sh): libraries stay loaded
// until the process ends. SDL unloads the OpenGL driver when it closes, and LeakSanitizer would
// then report Mesa's own leftovers as leaks in an unnamed module. While the driver stays loaded,
// its memory is still referenced, and the report holds only the program's own leaks.
#include <cstdlib>

extern "C" int dlclose(void* /*handle*/) { return 0; }

// The preload is for the test program only, not for what it starts (a shell, another program).
__attribute__((constructor)) static void ForgetPreload() { unsetenv("LD_PRELOAD"); }
