#pragma once

#include <string>
#include <vector>

#include "backends/common/FolderRecordingShelf.hpp"

namespace web {

// The family's readings in the page's file system, as the desktop keeps them
// (Ogg Vorbis files under the book's data folder), in a folder the page
// mounts on the browser's IndexedDB and fills from it before the book starts.
// Each change is written back to the browser's storage after it is whole in
// the folder; the browser stores the folder's changes in one transaction, so
// a page closed in the middle keeps the earlier readings as they were.
class WebReadings : public engine::RecordingShelf {
public:
    WebReadings(std::filesystem::path folder, std::function<void(const std::string&)> log);

    std::vector<Key> keys() const override { return folder_.keys(); }
    bool has(const Key& key) const override { return folder_.has(key); }
    bool keep(const Key& key, const std::vector<float>& samples, int sampleRate, std::string& error) override;
    bool remove(const Key& key) override;
    void removeAll() override;
    std::string soundPath(const Key& key) const override { return folder_.soundPath(key); }

    // The folder the page mounts on its storage; empty when it has none.
    static std::filesystem::path storedFolder();

private:
    backends::FolderRecordingShelf folder_;
};

}  // namespace web
