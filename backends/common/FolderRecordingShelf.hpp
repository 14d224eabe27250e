#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/services/Voices.hpp"

namespace backends {

// Recordings as Ogg Vorbis files in a folder: <folder>/<shelf>/<name>.ogg.
// A take is written to a temporary file beside its place, flushed to the
// disk and only then renamed over the earlier one, so a full disk, a folder
// that cannot be written or a book killed in the middle never costs an
// earlier take. What else lies in the folder is left alone and named once in
// the log; temporary files a killed book left behind are removed.
class FolderRecordingShelf : public engine::RecordingShelf {
public:
    // An empty folder: the device keeps no recordings.
    FolderRecordingShelf(std::filesystem::path folder, std::function<void(const std::string&)> log);

    std::vector<Key> keys() const override;
    bool has(const Key& key) const override;
    bool keep(const Key& key, const std::vector<float>& samples, int sampleRate, std::string& error) override;
    bool remove(const Key& key) override;
    void removeAll() override;
    std::string soundPath(const Key& key) const override;

    const std::filesystem::path& folder() const { return folder_; }

private:
    static bool validWord(const std::string& word);
    std::filesystem::path fileOf(const Key& key) const;
    // Once for each file, however often the folder is read.
    void skip(const std::filesystem::path& file, const std::string& why) const;

    std::filesystem::path folder_;
    std::function<void(const std::string&)> log_;
    mutable std::set<std::filesystem::path> reported_;
};

}  // namespace backends
