#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/services/Sound.hpp"

namespace headless {

// One play as it was heard: times on the virtual clock, in milliseconds.
struct SoundPlay {
    int channel = 0;
    std::string path;
    double volume = 1;
    int loops = 0;
    double requestedMs = 0;
    double startMs = -1;   // -1 while its file is still loading, or if it never loaded
    double endMs = -1;     // when it ended or was stopped; -1 while it plays
    bool stopped = false;
    bool silent = false;   // its file failed to load
    bool voice = false;    // played as a voice, over the effects
    bool ducked = false;   // began while a voice played, so a little softer
};

// Sound without a speaker. Files are decoded for their real length, so ends
// arrive when they would on a device, and every play is recorded.
class HeadlessSound : public engine::SoundService {
public:
    explicit HeadlessSound(std::filesystem::path assetRoot);

    std::shared_ptr<engine::Sound> load(const std::string& path) override;
    std::shared_ptr<engine::SoundChannel> play(const std::shared_ptr<engine::Sound>& sound, double volume,
                                               int loops) override;
    std::shared_ptr<engine::SoundChannel> playVoice(const std::shared_ptr<engine::Sound>& sound) override;
    void forget(const std::string& path) override;
    void stopAll() override;

    // Loads of this path fail from now on, as if the file were broken.
    void failPath(const std::string& path) { failing_.insert(path); }

    const std::vector<SoundPlay>& plays() const { return plays_; }
    // Every file asked for, in the order asked.
    const std::vector<std::string>& loadOrder() const { return loadOrder_; }
    int stopAllCount() const { return stopAllCount_; }

private:
    class Channel;
    friend class Channel;

    std::shared_ptr<engine::SoundChannel> start(const std::shared_ptr<engine::Sound>& sound, double volume, int loops,
                                                bool voice);
    bool voicePlaying() const;
    void finishLoad(const std::shared_ptr<engine::Sound>& sound);
    void begin(Channel& channel);
    void end(Channel& channel, bool stopped);

    std::filesystem::path root_;
    std::set<std::string> failing_;
    std::set<std::string> reportedFailures_;  // each named once in the debug log
    std::map<std::string, double> lengths_;  // decoded lengths by path; < 0: does not decode
    std::vector<std::string> loadOrder_;
    std::vector<SoundPlay> plays_;
    std::vector<std::shared_ptr<Channel>> channels_;  // held until they end
    int stopAllCount_ = 0;
};

}  // namespace headless
