// What the monkeys check once every finger is up: a piece still grown or
// following, a loop kept going by hand, a piece nothing can reach.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/timeline/Clip.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/services/Sound.hpp"
#include "tools/play/ObjectPath.hpp"
#include "tools/play/SceneKind.hpp"
#include "tools/play/Session.hpp"
#include "tools/play/SettledChecks.hpp"
#include "tools/play/SolvedTour.hpp"

namespace {

constexpr const char* kArmour = "histoire005Clip/hist05Page01/";

class SettledChecksTest : public ::testing::Test {
public:
    void show(const std::string& page) {
        play::SessionSetup setup;
        setup.assets = std::filesystem::path(LUMO_SOURCE_DIR) / "assets";
        setup.scene = "book";
        session.reset();  // one book at a time: it has process-wide state
        session = std::make_unique<play::Session>(setup, nullptr);
        ASSERT_NE(play::showPage(*session, page), nullptr);
        checks.newStart();
    }
    engine::DisplayObject& object(const std::string& path) {
        auto found = play::findObject(session->backend().stage(), session->root(), path);
        if (!found.object) throw std::runtime_error(found.error);
        return *found.object;
    }
    engine::Point centre(engine::DisplayObject& o) {
        auto box = o.bounds(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void tap(engine::Point p) {
        checks.beforeTouch(*session, p);
        session->touchBegin(1, p);
        checks.afterTouch(*session);
        session->touchEnd(1, p);
        for (int i = 0; i < 30; ++i) session->stepFrame();
    }

    std::unique_ptr<play::Session> session;
    play::SettledChecks checks{play::isBookPiece};
};

TEST_F(SettledChecksTest, FindsWhatAFingerLeftBehindAndNothingElse) {
    const std::string casque = std::string(kArmour) + "ACTcasqueHist05Page01_persoDrag";
    const std::string lumo = std::string(kArmour) + "ACTlumoHist05Page01_lumoNormal";
    const std::string shield = std::string(kArmour) + "ACTbouclierHist05Page01_persoDrag";
    auto none = [](SettledChecksTest&) {};
    // Grown to cover the helmet and kept so: as it rests on the page.
    auto large = [](const std::string& cover) { return [cover](SettledChecksTest& t) { t.object(cover).setScale(6); }; };
    auto over = [&](const std::string& cover) {
        return [&, cover](SettledChecksTest& t) {
            auto& c = t.object(cover);
            engine::Point want = t.centre(t.object(casque)), at = t.centre(c);
            c.setPosition({c.x() + want.x - at.x, c.y() + want.y - at.y});
            c.parent()->bringToFront(&c);
        };
    };
    struct Case {
        const char* what;
        std::function<void(SettledChecksTest&)> atRest, left;
        const char* found;  // "" when everything holds
    };
    const Case cases[] = {
        {"a piece still grown", none, [&](SettledChecksTest& t) { t.object(casque).setScale(1.1); },
         "ACTcasqueHist05Page01_persoDrag is still grown"},
        {"a piece taken away grown", none,
         [&](SettledChecksTest& t) {
             t.object(casque).setScale(1.1);
             t.object(casque).setVisible(false);
         },
         ""},
        {"a piece following the pointer", none,
         [&](SettledChecksTest& t) { t.session->runtime().input().startPointerDrag(t.object(casque), false, {}); },
         "ACTcasqueHist05Page01_persoDrag still follows a finger"},
        {"a piece under a picture that takes its touches", large(lumo), over(lumo),
         "ACTcasqueHist05Page01_persoDrag has no room for a fingertip on it"},
        {"a piece under another piece", large(shield), over(shield), ""},
        {"a piece half past the edge", none, [&](SettledChecksTest& t) { t.object(casque).setX(0); }, ""},
        {"a piece past the edge but for a sliver", none,
         [&](SettledChecksTest& t) {
             auto& helmet = t.object(casque);
             helmet.setX(helmet.x() - helmet.bounds(nullptr).right() + 12);
         },
         "ACTcasqueHist05Page01_persoDrag has no room for a fingertip on it (its box"},
        {"a piece taken out of view grown", none,
         [&](SettledChecksTest& t) {
             t.object(casque).setScale(1.1);
             t.object(casque).setY(2000);
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        show("hist05Page01");
        c.atRest(*this);
        // The checks see the page at rest first, as a monkey's first touch does.
        EXPECT_EQ(checks.check(*session), "");
        c.left(*this);
        std::string found = checks.check(*session);
        if (*c.found) EXPECT_NE(found.find(c.found), std::string::npos) << found;
        else EXPECT_EQ(found, "");
    }
}

// The sweets are dragged by their page, not by a drag actor: the first touch
// that picks one up makes every sweet of that name a piece.
TEST_F(SettledChecksTest, LearnsThePiecesAPageDragsItself) {
    show("hist02Page06");
    auto& sweet = object("histoire002Clip/hist02Page06/bonbon02");
    sweet.setScale(1.3);
    EXPECT_EQ(checks.check(*session), "");
    sweet.setScale(1);
    tap(centre(sweet));
    sweet.setScale(1.3);
    EXPECT_NE(checks.check(*session).find("bonbon02 is still grown"), std::string::npos);
    EXPECT_TRUE(checks.learnedPieces().count("histoire002Clip/hist02Page06/bonbon02"));
}

// A sound started again the moment it ends loops only as long as someone
// keeps it going: with no finger down it has no business playing.
TEST_F(SettledChecksTest, ASoundKeptLoopingByHandIsFound) {
    show("page01");
    auto& sounds = *session->runtime().platform().sound;
    auto sound = sounds.load("soundAS/erreur2.mp3");
    std::shared_ptr<engine::SoundChannel> channel;
    std::function<void()> again = [&] {
        channel = sounds.play(sound, 1, 0);
        channel->addListener(engine::events::SoundComplete,
                             engine::Handler::keyed(this, "again", [&](engine::Event&) { again(); }));
    };
    again();
    for (int i = 0; i < 30; ++i) session->stepFrame();
    checks.watchSounds(*session);
    EXPECT_EQ(checks.check(*session), "sound soundAS/erreur2.mp3 still plays, though no finger is down");
    channel->stop();
    EXPECT_EQ(checks.check(*session), "");
}

}  // namespace
