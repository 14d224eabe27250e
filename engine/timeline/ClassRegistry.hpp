#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Clip;

// Maps the class names that symbols carry to C++ types. A symbol whose class
// is not registered takes its base class, and a plain Clip failing that.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;

    template <class T>
    void add(std::string className) {
        factories_[std::move(className)] = [] { return std::make_shared<T>(); };
    }

    bool has(std::string_view className) const { return factories_.find(className) != factories_.end(); }
    // nullptr when the name is not registered.
    std::shared_ptr<Clip> create(std::string_view className) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
