#include "backends/desktop/SoftwareGl.hpp"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace desktop {

namespace {

bool envIs(const char* name, std::string_view value) {
    const char* v = std::getenv(name);
    return v && value == v;
}

// A render node of a GPU (any vendor's kernel driver), or NVIDIA's own device.
bool hasGpuDevice() {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return fs::exists("/dev/nvidia0", ec);
}

}  // namespace

bool onlySoftwareGl() {
    if (envIs("LIBGL_ALWAYS_SOFTWARE", "1") || envIs("LIBGL_ALWAYS_SOFTWARE", "true")) return true;
    if (envIs("GALLIUM_DRIVER", "llvmpipe") || envIs("GALLIUM_DRIVER", "softpipe")) return true;
    return !hasGpuDevice();
}

}  // namespace desktop
