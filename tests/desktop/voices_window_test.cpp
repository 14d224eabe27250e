// A grown-up records story 1's first page in French through the desktop
// window, the microphone being SDL's disk capture reading a known recording;
// the child then hears it when the page shows, after a restart too.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/BookStart.hpp"
#include "backends/common/VorbisFile.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/services/Sound.hpp"
#include "engine/services/Voices.hpp"
#include "engine/timeline/SymbolDef.hpp"
#include "tests/desktop/DesktopFixture.hpp"
#include "tests/desktop/StageSearch.hpp"

namespace {

namespace fs = std::filesystem;
using engine::DisplayObject;
using engine::Point;
using testsupport::findObject;

// pushFinger() is given these with every point, so they must stay the size the window is opened
// with.
constexpr int windowW = 1280, windowH = 800;
const fs::path kRecording = fs::path(LUMO_SOURCE_DIR) / "tests" / "voices" / "lecture.raw";

// The window's sound, with the voices it was asked to play noted.
class NotedVoices : public engine::SoundService {
public:
    // Everything is passed on to the real service; only the channels playVoice() returns are noted
    // on the way.
    explicit NotedVoices(std::shared_ptr<engine::SoundService> inner) : inner_(std::move(inner)) {}
    std::shared_ptr<engine::Sound> load(const std::string& path) override { return inner_->load(path); }
    std::shared_ptr<engine::SoundChannel> play(const std::shared_ptr<engine::Sound>& s, double v, int l) override {
        return inner_->play(s, v, l);
    }
    std::shared_ptr<engine::SoundChannel> playVoice(const std::shared_ptr<engine::Sound>& s) override {
        // The channel is held on to, so a test can still ask for its path and whether it plays
        // after the book has let go of it.
        voices.push_back(inner_->playVoice(s));
        return voices.back();
    }
    void forget(const std::string& path) override { inner_->forget(path); }
    void stopAll() override { inner_->stopAll(); }
    // The newest is last. startBook() makes a new service, so the list is empty again after a
    // restart.
    std::vector<std::shared_ptr<engine::SoundChannel>> voices;

private:
    std::shared_ptr<engine::SoundService> inner_;
};

class VoicesWindow : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // The user's data folder is read once a process: one for every test here.
        static const fs::path data = [] {
            // mkdtemp writes the name it chose over the X's, so it needs a string of its own that
            // can be changed.
            std::string tmpl = (fs::temp_directory_path() / "lumo-data-XXXXXX").string();
            return fs::path(::mkdtemp(tmpl.data()));
        }();
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        readings = data / "lumobook" / "readings";
        // The folder is shared by the tests, so takes left by one are removed before the next
        // begins.
        fs::remove_all(readings);
        // Set before the window opens; a test that wants another microphone sets it again before
        // startBook().
        setenv("SDL_DISKAUDIOFILEIN", kRecording.c_str(), 1);
    }
    void TearDown() override {
        // The book runs on the backend's runtime, so it is let go before the fixture ends.
        book_.reset();
        DesktopTest::TearDown();
        fs::remove_all(readings);
    }

    // The book in a window, as the application starts it.
    void startBook() {
        // Called a second time this is the restart: the book goes first, then the backend it runs
        // on. The readings folder is left alone, so the takes are there for the new book.
        book_.reset();
        backend_.reset();
        desktop::DesktopOptions options;
        options.assetRoot = fs::path(LUMO_SOURCE_DIR) / "assets";
        options.windowWidth = windowW;
        options.windowHeight = windowH;
        // Together with XDG_DATA_HOME this must give the folder in `readings`, where the tests
        // look for the takes.
        options.dataSubfolder = "lumobook/readings";
        backend_ = std::make_unique<desktop::DesktopBackend>(options);
        auto& platform = backend_->runtime().platform();
        // The service is replaced before the book starts, so that no voice is played past the
        // list.
        sound_ = std::make_shared<NotedVoices>(platform.sound);
        platform.sound = sound_;
        book_ = app::startBook(backend_->runtime(), options.assetRoot);
        ASSERT_TRUE(turnUntil([&] { return named("Histoire001_MainDebutChapitre") != nullptr; }, 10));
        turnFor(200);
    }

    DisplayObject* named(const std::string& name) {
        return findObject(backend_->runtime().stage(), [&](DisplayObject& o) { return o.name() == name && o.visible(); });
    }
    // Finds a clip by the class of its symbol, whether it is visible or not; clips without a
    // symbol are passed over.
    DisplayObject* ofClass(const std::string& cls) {
        return findObject(backend_->runtime().stage(), [&](DisplayObject& o) {
            auto* clip = dynamic_cast<engine::Clip*>(&o);
            return clip && clip->symbol() && clip->symbol()->className == cls;
        });
    }
    void tap(const std::string& name) {
        auto* o = named(name);
        // A fatal check ends only this helper, not the test that called it.
        ASSERT_NE(o, nullptr) << name;
        auto box = o->bounds(&backend_->runtime().stage());
        const Point at{box.x + box.width / 2, box.y + box.height / 2};
        for (Uint32 type : {Uint32(SDL_FINGERDOWN), Uint32(SDL_FINGERUP)}) {
            testsupport::pushFinger(type, at, windowW, windowH);
            turnFor(40);
        }
    }
    void turnFor(double ms) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
        while (std::chrono::steady_clock::now() < until) backend_->turn(5);
    }

    fs::path readings;
    std::shared_ptr<NotedVoices> sound_;
    // Held without its type: the pointer is there only to keep the book alive and to end it at the
    // right moment.
    std::shared_ptr<void> book_;
};

TEST_F(VoicesWindow, RecordedInFrenchHeardWhenThePageShowsAndAfterARestart) {
    startBook();
    tap("option");
    tap("languageFR_MainOnglets");
    tap("option");
    tap("parentsDoor");
    turnFor(800);
    auto* gate = ofClass("parentsGate");
    ASSERT_NE(gate, nullptr);
    // The gate's own field tells which answer is right: a 3 there means opt3 is the one to tap.
    const int right = std::get<int>(*gate->fields().get("rnd1"));
    tap("opt" + std::to_string(right));
    ASSERT_TRUE(turnUntil([&] { return ofClass("parentsPlace") != nullptr; }));

    tap("recordBtn");
    // Long enough for the whole recording, 0.6 s of silence and 2.2 s of voice, with some silence
    // after it.
    turnFor(3500);
    tap("stopBtn");
    const fs::path take = readings / "fr" / "page01.ogg";
    ASSERT_TRUE(fs::exists(take));
    // What the microphone heard, from just before the voice: the recording's
    // 2.2 s after its 0.6 s of silence, and some silence after it.
    auto heard = backends::decodeVorbis(take);
    ASSERT_TRUE(heard);
    // Samples over rate give seconds for a single channel: 66150 samples at 22050 a second are 3
    // s.
    const double seconds = double(heard->samples.size()) / heard->sampleRate;
    EXPECT_GT(seconds, 2.2);
    // Less than the 3.5 s between the two taps, so a take kept from the very start of recording
    // would fail here.
    EXPECT_LT(seconds, 3.3);
    EXPECT_TRUE(named("mark"));

    tap("closeBtn");
    tap("fond");
    ASSERT_TRUE(turnUntil([&] { return named("readingMark") != nullptr; }));
    tap("Histoire001_MainDebutChapitre");
    ASSERT_TRUE(turnUntil([&] { return !sound_->voices.empty(); }));
    EXPECT_TRUE(sound_->voices.back()->playing());
    EXPECT_EQ(sound_->voices.back()->path(), take.string());
    // It plays to its end, a little less than the three seconds kept.
    EXPECT_TRUE(turnUntil([&] { return !sound_->voices.back()->playing(); }, 5));

    // The new service has an empty list, so the wait below can only be met by a voice played after
    // the restart.
    startBook();
    tap("option");
    tap("languageFR_MainOnglets");
    tap("Histoire001_MainDebutChapitre");
    ASSERT_TRUE(turnUntil([&] { return !sound_->voices.empty(); }));
    EXPECT_EQ(sound_->voices.back()->path(), take.string());
    EXPECT_TRUE(sound_->voices.back()->playing());
}

TEST_F(VoicesWindow, WithoutAMicrophoneTheParentsPlaceSaysSo) {
    // SetUp() has already named the good recording, so this must come after it and before the
    // window opens.
    setenv("SDL_DISKAUDIOFILEIN", "/nonexistent/lumo-no-such-microphone.raw", 1);
    startBook();
    tap("option");
    tap("parentsDoor");
    turnFor(800);
    auto* gate = ofClass("parentsGate");
    ASSERT_NE(gate, nullptr);
    tap("opt" + std::to_string(std::get<int>(*gate->fields().get("rnd1"))));
    ASSERT_TRUE(turnUntil([&] { return ofClass("parentsPlace") != nullptr; }));
    tap("recordBtn");
    auto* place = ofClass("parentsPlace");
    ASSERT_NE(place, nullptr);
    // The field holds the key of the message, not the words shown.
    EXPECT_EQ(std::get<std::string>(*place->fields().get("message")), "voix_sansMicro");
    // No language was chosen in this test, so the English folder is the one looked at: a failed
    // recording must not leave even the folder behind.
    EXPECT_FALSE(fs::exists(readings / "en"));
}

// Writes a steady level, not a tone, as only the length matters: 1.0 s is 22050 samples. An
// existing file is replaced, and it is closed when the function returns.
void writeVoice(const fs::path& file, double seconds) {
    auto bytes = backends::encodeVorbis(std::vector<float>(size_t(seconds * 22050), 0.3f), 22050);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}

// The mixer's own volumes: an effect plays softer exactly while a voice plays over it; and a
// take recorded again is decoded again, the old one freed.
TEST_F(DesktopTest, VoiceSpeaksOverSofterEffectsAndIsReadAnewOnceForgotten) {
    auto& backend = open();
    ASSERT_TRUE(backend.sound().hasDevice());
    engine::SoundService& sound = backend.sound();
    const fs::path voiceFile = fs::temp_directory_path() / ("lumo-voice-" + std::to_string(getpid()) + ".ogg");
    writeVoice(voiceFile, 1.0);
    auto effect = sound.load("soundAS/MainStarWin.mp3");
    auto voice = sound.load(voiceFile.string());
    ASSERT_TRUE(turnUntil([&] {
        // Waits for loading to end either way, so a file that cannot be read fails at the check
        // below and not by running out of time.
        return effect->state() != engine::Sound::State::Loading && voice->state() != engine::Sound::State::Loading;
    }));
    ASSERT_EQ(voice->state(), engine::Sound::State::Ready);
    // The volume of every channel that plays, lowest first.
    auto volumes = [] {
        std::vector<int> out;
        // With -1 SDL_mixer changes nothing here: the first call tells the number of channels,
        // Mix_Volume the volume set.
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
            if (Mix_Playing(c)) out.push_back(Mix_Volume(c, -1));
        std::sort(out.begin(), out.end());
        return out;
    };
    // The effect must still play when the voice has ended, for the volume to be seen coming back.
    auto music = sound.play(effect, 0.5, -1);
    // Half of MIX_MAX_VOLUME, which is 128.
    EXPECT_EQ(volumes(), std::vector<int>{64});
    auto reading = sound.playVoice(voice);
    // The voice plays at full volume and sorts last. A factor of 0.25, say, would give 16 and 128.
    EXPECT_EQ(volumes(), (std::vector<int>{int(std::lround(64 * engine::kVoiceDucking)), MIX_MAX_VOLUME}));
    ASSERT_TRUE(turnUntil([&] { return !reading->playing(); }, 4));
    // The voice's channel has dropped out of the list, and the effect is back at its own volume.
    EXPECT_EQ(volumes(), std::vector<int>{64});
    music->stop();

    // A take recorded again is heard anew once its file is forgotten.
    EXPECT_NEAR(voice->lengthMs(), 1000, 30);
    writeVoice(voiceFile, 2.0);
    // Forgotten after the new file is written and before it is loaded, so the load below reads the
    // two-second take under the same path.
    sound.forget(voiceFile.string());
    auto again = sound.load(voiceFile.string());
    ASSERT_TRUE(turnUntil([&] { return again->state() != engine::Sound::State::Loading; }));
    EXPECT_NEAR(again->lengthMs(), 2000, 30);
    fs::remove(voiceFile);
}

}  // namespace
