#include "backends/common/XdgPictures.hpp"

#include <glib.h>

#include <cstdlib>

namespace backends {

namespace fs = std::filesystem;

fs::path xdgPicturesFolder() {
    // A session may export the user directories as variables; relative paths
    // are not valid there and are ignored.
    if (const char* v = std::getenv("XDG_PICTURES_DIR"); v && v[0] == '/') return v;
    if (const char* listed = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES)) return listed;
    const char* home = g_get_home_dir();
    return home && *home ? fs::path(home) / "Pictures" : fs::path();
}

fs::path bookPicturesFolder(const std::string& subfolder) {
    fs::path pictures = xdgPicturesFolder();
    return pictures.empty() ? pictures : pictures / subfolder;
}

}  // namespace backends
