#include "backends/common/XdgData.hpp"

#include <glib.h>

namespace backends {

std::filesystem::path bookDataFolder(const std::string& subfolder) {
    // glib follows the XDG rule: a relative $XDG_DATA_HOME is ignored.
    const char* data = g_get_user_data_dir();
    if (!data || !*data || data[0] != '/') return {};
    return std::filesystem::path(data) / subfolder;
}

}  // namespace backends
