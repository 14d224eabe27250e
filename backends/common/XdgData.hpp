#pragma once

#include <filesystem>
#include <string>

namespace backends {

// A folder of the application's own under the user's data folder
// ($XDG_DATA_HOME when it is an absolute path, else ~/.local/share); empty
// when there is no home.
std::filesystem::path bookDataFolder(const std::string& subfolder);

}  // namespace backends
