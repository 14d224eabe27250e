#pragma once

#include <filesystem>
#include <string>

namespace backends {

// The user's Pictures folder as the XDG user directories name it:
// $XDG_PICTURES_DIR, else XDG_PICTURES_DIR in $XDG_CONFIG_HOME/user-dirs.dirs
// (~/.config by default), else ~/Pictures. Empty when there is no home.
std::filesystem::path xdgPicturesFolder();

// The folder the book keeps its pictures in, under the Pictures folder.
std::filesystem::path bookPicturesFolder(const std::string& subfolder = "Lumo");

}  // namespace backends
