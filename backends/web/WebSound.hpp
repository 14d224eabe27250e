#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Sound.hpp"

namespace web {

// Sound through the page's Web Audio: the browser fetches each file and
// decodes its MP3 itself, and plays every channel on its own source node.
// Files of the page's own file system (absolute paths: the family's Ogg
// Vorbis readings) are decoded by the book. While a voice plays, every other
// channel plays at kVoiceDucking.
// What the browser reports (a file decoded, a channel at its end) reaches
// the book on the runtime's next turn.
class WebSound : public engine::SoundService {
public:
    explicit WebSound(std::string urlRoot);
    ~WebSound() override;
    WebSound(const WebSound&) = delete;
    WebSound& operator=(const WebSound&) = delete;

    std::shared_ptr<engine::Sound> load(const std::string& path) override;
    std::shared_ptr<engine::SoundChannel> play(const std::shared_ptr<engine::Sound>& sound, double volume,
                                               int loops) override;
    std::shared_ptr<engine::SoundChannel> playVoice(const std::shared_ptr<engine::Sound>& sound) override;
    void forget(const std::string& path) override;
    void stopAll() override;

    // Called by the page's script.
    void loaded(int soundId, double lengthMs);
    void failed(int soundId);
    void ended(int channelId);

    static WebSound* instance();

private:
    class Channel;
    struct Loaded {
        std::shared_ptr<engine::Sound> sound;
        std::vector<std::weak_ptr<Channel>> waiting;  // asked to play before the file was decoded
    };
    std::shared_ptr<engine::SoundChannel> play(const std::shared_ptr<engine::Sound>& sound, double volume, int loops,
                                               bool voice);
    void start(Channel& channel);

    std::string urlRoot_;
    std::map<std::string, int> idsByPath_;
    std::map<int, Loaded> sounds_;
    std::map<int, std::weak_ptr<Channel>> channels_;
    int nextSound_ = 1;
    int nextChannel_ = 1;
};

}  // namespace web
