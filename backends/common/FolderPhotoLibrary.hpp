#pragma once

#include <filesystem>
#include <string>

#include "engine/services/Platform.hpp"

namespace backends {

// A photo library that is a folder of PNG files. Each picture gets a new
// name; it is written to a hidden temporary file first (locked while it is
// written) and then renamed to it without replacing anything, so an earlier
// picture is never overwritten and none is ever seen half-written.
class FolderPhotoLibrary : public engine::PhotoLibrary {
public:
    // An empty folder means no photo library on this device; the pictures'
    // names begin with `prefix`.
    FolderPhotoLibrary(std::filesystem::path folder, std::string prefix);

    bool canAdd() const override;
    bool add(const engine::BitmapData& picture) override;
    const std::filesystem::path& folder() const { return folder_; }
    // Removes the temporary files of saves that died half-way (the program
    // was killed): ours by name, unlocked, and untouched for a minute.
    // Returns how many went.
    int clearLeftovers() const;
    // The file the last successful add wrote.
    const std::filesystem::path& lastAdded() const { return lastAdded_; }

private:
    std::filesystem::path folder_;
    std::string prefix_;
    std::filesystem::path lastAdded_;
};

}  // namespace backends
