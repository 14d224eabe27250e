/*
 * Stands in front of another scene loader and answers for the names in a set given at
 * construction, passing the rest through unchanged.
 */
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/runtime/Runtime.hpp"
#include "engine/services/Platform.hpp"

namespace play {

// The scene loader, with some packages made to fail as if missing.
class WatchedScenes : public engine::SceneLoader {
public:
    WatchedScenes(std::shared_ptr<engine::SceneLoader> inner, std::set<std::string> failing)
        : inner_(std::move(inner)), failing_(std::move(failing)) {}

    void load(const std::string& name,
              std::function<void(std::shared_ptr<const engine::Library>, std::string)> done) override {
        // Names must match exactly. Only this path may move done away, as the failing path copies
        // it into the posted task, which reports a null library and a message.
        if (!failing_.count(name)) return inner_->load(name, std::move(done));
        if (auto* rt = engine::Runtime::current())
            rt->post([done, name] { done(nullptr, "made to fail: " + name); });
    }

private:
    std::shared_ptr<engine::SceneLoader> inner_;
    std::set<std::string> failing_;
};

}  // namespace play
