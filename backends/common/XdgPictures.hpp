#pragma once

#include <filesystem>
#include <string>

namespace backends {

// The user's Pictures folder as the XDG user directories name it:
// $XDG_PICTURES_DIR when it is an absolute path, else what glib reads from
// user-dirs.dirs, else ~/Pictures. Empty when there is no home.
std::filesystem::path xdgPicturesFolder();

// A folder of the application's own under the Pictures folder; empty when
// there is no Pictures folder.
std::filesystem::path bookPicturesFolder(const std::string& subfolder);

}  // namespace backends
