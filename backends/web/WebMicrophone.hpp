#pragma once

#include <string>
#include <vector>

#include "engine/services/Voices.hpp"

namespace web {

// The browser's microphone, asked for at each take (the browser asks the
// reader the first time), heard through an audio worklet on the page's
// sound context, at that context's rate. The browser answers a take's start
// later: a refusal, or no microphone at all, ends the take as a lost
// microphone, and the next takes find none until a device comes or goes.
class WebMicrophone : public engine::Microphone {
public:
    WebMicrophone();
    ~WebMicrophone() override;
    WebMicrophone(const WebMicrophone&) = delete;
    WebMicrophone& operator=(const WebMicrophone&) = delete;

    bool start(std::string& error) override;
    std::vector<float> collect() override;
    bool lost() const override;
    void stop() override;
    int sampleRate() const override;
};

}  // namespace web
