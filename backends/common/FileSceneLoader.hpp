#pragma once

#include <filesystem>

#include "engine/services/Platform.hpp"

namespace backends {

// Scene packages are folders of content files under `<assets>/scenes/<name>`.
// The name must be a plain folder name; anything else fails to load.
class FileSceneLoader : public engine::SceneLoader {
public:
    explicit FileSceneLoader(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}
    void load(const std::string& name,
              std::function<void(std::shared_ptr<const engine::Library>, std::string error)> done) override;

private:
    std::filesystem::path root_;
};

}  // namespace backends
