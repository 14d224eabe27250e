/*
 * Records from the browser's microphone in takes, through page-side state in Module.lumoMic.
 * start() asks for a stream and returns before the browser answers; once granted, an audio worklet
 * posts blocks of samples, which pile up in the take until collect() moves them into C++. A
 * refusal or a vanished device shows up later through lost(). It shares the sound service's audio
 * context, so Module.lumoSound must exist before start() or sampleRate() is called.
 */
#include "backends/web/WebMicrophone.hpp"

#include <emscripten.h>

// The page's side. The worklet hands over the first channel of what it
// hears in blocks, which wait in `blocks` until the book collects them.
EM_JS(void, lumo_mic_init, (), {
    Module.lumoMic = {take: null, missing: ""};
    if (navigator.mediaDevices)
        navigator.mediaDevices.addEventListener("devicechange", () => { Module.lumoMic.missing = ""; });
});

// 0 when a take cannot even be asked for, the reason in `error`.
EM_JS(int, lumo_mic_start, (char* error, int size), {
    const mic = Module.lumoMic;
    const context = Module.lumoSound.context;
    let why = mic.missing;
    if (!why && !(navigator.mediaDevices && navigator.mediaDevices.getUserMedia))
        why = "this page may not use a microphone (it is not served over https)";
    if (!why && !context.audioWorklet) why = "this browser cannot listen to a microphone";
    if (why) {
        // A reason kept in `missing` from an earlier failure lands here too, so the browser is not
        // asked again until a device change clears it.
        stringToUTF8(why, error, size);
        return 0;
    }
    if (!mic.worklet) {
        // Gathers the small pieces the audio thread gets into blocks of 4096 samples, to send
        // fewer messages; at 48,000 Hz that is one about every 85 ms. A block not yet full stays
        // in the worklet. Returning true keeps the processor alive even while no input is
        // connected.
        const code = `registerProcessor("lumo-microphone", class extends AudioWorkletProcessor {
            constructor() { super(); this.block = new Float32Array(4096); this.used = 0; }
            process(inputs) {
                const heard = inputs[0][0];
                if (!heard) return true;
                for (let i = 0; i < heard.length; ++i) {
                    this.block[this.used++] = heard[i];
                    if (this.used == this.block.length) { this.port.postMessage(this.block); this.block = new Float32Array(4096); this.used = 0; }
                }
                return true;
            }
        });`;
        // The promise is kept, so the module is added once and later takes wait on the same one.
        mic.worklet = context.audioWorklet.addModule(URL.createObjectURL(new Blob([code], {type: "text/javascript"})));
    }
    const take = mic.take = {blocks: [], lost: false, stopped: false, stream: null, node: null};
    context.resume();
    navigator.mediaDevices.getUserMedia({audio: {channelCount: 1, echoCancellation: false, noiseSuppression: false,
                                                 autoGainControl: false}})
        .then(stream => mic.worklet.then(() => stream))
        .then(stream => {
            take.stream = stream;
            if (take.stopped) return take.end();
            const track = stream.getAudioTracks()[0];
            track.addEventListener("ended", () => { take.lost = true; });
            take.node = new AudioWorkletNode(context, "lumo-microphone");
            take.node.port.onmessage = (e) => take.blocks.push(e.data);
            take.source = context.createMediaStreamSource(stream);
            take.source.connect(take.node);
            // Pulled by the graph; it writes nothing, so nothing is heard.
            take.node.connect(context.destination);
        })
        .catch(e => {
            mic.missing = "no microphone: " + e.name + ": " + e.message;
            take.lost = true;
        });
    take.end = () => {
        take.stopped = true;
        if (take.stream) take.stream.getTracks().forEach(t => t.stop());
        if (take.source) take.source.disconnect();
        if (take.node) { take.node.port.onmessage = null; take.node.disconnect(); }
    };
    return 1;
});

// Counts samples, not blocks: two waiting blocks of 4096 give 8192.
EM_JS(int, lumo_mic_waiting, (), {
    const take = Module.lumoMic.take;
    return take ? take.blocks.reduce((n, b) => n + b.length, 0) : 0;
});

EM_JS(void, lumo_mic_collect, (float* out, int count), {
    const take = Module.lumoMic.take;
    let at = out >> 2;
    const end = at + count;
    while (take.blocks.length && at + take.blocks[0].length <= end) {
        const block = take.blocks.shift();
        HEAPF32.set(block, at);
        at += block.length;
    }
});

EM_JS(int, lumo_mic_lost, (), {
    const take = Module.lumoMic.take;
    return take && take.lost ? 1 : 0;
});

// Ending a take marks it stopped, so a stream granted only afterwards is closed on arrival. With
// the take gone, waiting and lost both read 0.
EM_JS(void, lumo_mic_stop, (), {
    const mic = Module.lumoMic;
    if (mic.take) mic.take.end();
    mic.take = null;
});

EM_JS(int, lumo_mic_rate, (), {
    return Module.lumoSound.context.sampleRate;
});

namespace web {

WebMicrophone::WebMicrophone() { lumo_mic_init(); }

WebMicrophone::~WebMicrophone() { stop(); }

// Drops any running take first. True means only that the microphone was asked for; `error` is
// written only on false.
bool WebMicrophone::start(std::string& error) {
    stop();
    char why[256] = {};
    if (lumo_mic_start(why, int(sizeof why))) return true;
    error = why;
    return false;
}

// Block messages cannot arrive between the count and the copy, as both run in one go on the page's
// thread, so the vector is filled exactly.
std::vector<float> WebMicrophone::collect() {
    const auto waiting = size_t(lumo_mic_waiting());
    std::vector<float> samples(waiting);
    if (!samples.empty()) lumo_mic_collect(samples.data(), int(samples.size()));
    return samples;
}

bool WebMicrophone::lost() const { return lumo_mic_lost() != 0; }

void WebMicrophone::stop() { lumo_mic_stop(); }

int WebMicrophone::sampleRate() const { return lumo_mic_rate(); }

}  // namespace web
