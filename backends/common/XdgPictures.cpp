#include "backends/common/XdgPictures.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace backends {

namespace fs = std::filesystem;

namespace {

fs::path home() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}

// Relative paths are not valid in the XDG variables and are ignored.
fs::path absoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v || v[0] != '/') return {};
    return v;
}

// A line like XDG_PICTURES_DIR="$HOME/Pictures": the value is quoted, an
// absolute path or one starting with $HOME, with backslash escapes.
fs::path fromUserDirs(const fs::path& file, const fs::path& homeDir) {
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    fs::path found;
    while (std::getline(in, line)) {
        auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        auto open = start + key.size();
        auto close = line.rfind('"');
        if (open >= line.size() || line[open] != '"' || close <= open) continue;
        std::string raw = line.substr(open + 1, close - open - 1);
        std::string value;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
            value += raw[i];
        }
        const std::string homeVar = "$HOME";
        if (value.compare(0, homeVar.size(), homeVar) == 0 &&
            (value.size() == homeVar.size() || value[homeVar.size()] == '/')) {
            if (homeDir.empty()) continue;
            std::string rest = value.substr(homeVar.size());
            found = rest.empty() ? homeDir : homeDir / rest.substr(1);
        } else if (!value.empty() && value[0] == '/') {
            found = value;
        }
    }
    return found;
}

}  // namespace

fs::path xdgPicturesFolder() {
    if (auto env = absoluteEnv("XDG_PICTURES_DIR"); !env.empty()) return env;
    fs::path homeDir = home();
    fs::path config = absoluteEnv("XDG_CONFIG_HOME");
    if (config.empty() && !homeDir.empty()) config = homeDir / ".config";
    if (!config.empty())
        if (auto listed = fromUserDirs(config / "user-dirs.dirs", homeDir); !listed.empty()) return listed;
    return homeDir.empty() ? fs::path() : homeDir / "Pictures";
}

fs::path bookPicturesFolder(const std::string& subfolder) {
    fs::path pictures = xdgPicturesFolder();
    return pictures.empty() ? pictures : pictures / subfolder;
}

}  // namespace backends
