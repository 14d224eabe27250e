#pragma once

#include <memory>

#include "engine/services/Sound.hpp"

namespace book {

// The quit scene's own, older sound bank, under "AS/soundAS/". The scene
// plays only its interface sound `onglets`, so only that entry is kept.
class soundLumo {
public:
    static inline std::shared_ptr<engine::Sound> onglets;
    static inline std::shared_ptr<engine::SoundChannel> stoponglets;
    static void playonglets();
    // Requests the bank's files the first time it is used.
    static void setUp();
    // Empties the bank before a start; its files come from `sounds`.
    static void reset(const std::shared_ptr<engine::SoundService>& sounds);

private:
    // Held weakly: the bank falls silent when the platform that gave it is gone.
    static inline std::weak_ptr<engine::SoundService> sounds_;
};

}  // namespace book
