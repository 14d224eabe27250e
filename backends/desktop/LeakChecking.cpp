/*
 * Supplies the leak checker's suppression list in sanitized builds and pins the libraries loaded
 * so far; in other builds keepLibrariesLoaded is empty.
 */
#include "backends/desktop/LeakChecking.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\nleak:_dri.so\nleak:libGLX_mesa.so\n";
}
#endif

namespace desktop {

void keepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            // The main program reports an empty name and is skipped; returning 0 lets the walk go
            // on.
            if (info->dlpi_name && *info->dlpi_name) static_cast<std::vector<std::string>*>(found)->push_back(info->dlpi_name);
            return 0;
        },
        &libraries);
    // Opening a loaded library again with RTLD_NODELETE keeps it for good.
    for (const auto& name : libraries) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace desktop
