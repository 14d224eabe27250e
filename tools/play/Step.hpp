#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "tools/play/Value.hpp"

namespace play {

// Where a touch goes: a stage point, or where a finger touching an object lands.
struct Place {
    bool onObject = false;
    engine::Point point;
    std::string path;
};

// What a check reads.
struct Subject {
    enum class Kind {
        Object,   // path + property
        Field,    // path + name
        Global,   // name
        Sounds,   // files played since the mark
        Loads,    // files asked for since the mark
        Sound,    // one file: name, and its property in path
        Stopped,  // files whose channels were stopped since the mark
        StopAll,  // stop-all calls since the mark
        Playing,  // files playing now
        Log,      // debug lines since the mark
        Http,     // requests since the mark
        Browser,  // URLs opened since the mark
        Photos,   // photos added since the mark
        Recordings,  // the recordings kept, as shelf/name
        Exited,
        Back,     // was the last Back press kept from its default action
        Time,     // virtual milliseconds since start
        Pixel,    // the stage's colour at a point, "#RRGGBB"
    };
    Kind kind = Kind::Object;
    std::string path;
    std::string name;      // property, field or global name, or a sound file
    bool count = false;    // list subjects: how many, rather than which
    std::string filter;    // with count: only these items
    engine::Point point;   // Pixel
};

struct Condition {
    Subject subject;
    std::string op = "==";
    Value expected;
};

// One finger of a drag.
struct Stroke {
    int id = 1;
    Place from;
    Place to;
};

struct HttpAnswer {
    std::string path;
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    int delayMs = 0;
    bool never = false;
    int imageWidth = 0, imageHeight = 0;  // > 0: a PNG picture of this size
    unsigned imageColor = 0x3366CC;
};

struct Step {
    enum class Kind {
        // set-up
        Scene, Language, Seed, Flag, Photos, Http, Host, FailLoad, Content, Microphone, Recordings,
        // play
        Start, Frames, Wait, Until, Touch, Tap, Drag, Pointer, Key, Deactivate, Activate, Set,
        Expect, Mark, Screenshot, Tour, Print,
    };
    Kind kind = Kind::Start;
    std::string file;
    int line = 0;

    std::string text;        // scene, language, flag name, photos mode, host, path, file, phase
    Value value;             // flag value
    long count = 0;          // frames, seed, touch id, screenshot width
    long count2 = 0;         // screenshot height
    double ms = 0;           // wait; until limit in ms; when the microphone goes (-1: never)
    bool limitInFrames = true;
    Place place;
    std::vector<Stroke> strokes;
    HttpAnswer answer;
    Condition condition;

    bool isSetUp() const { return kind < Kind::Start; }
};

}  // namespace play
