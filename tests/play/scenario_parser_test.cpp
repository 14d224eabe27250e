// The scenario language: what it reads, and how it reports a mistake.
#include <gtest/gtest.h>

#include "tools/play/Probe.hpp"
#include "tools/play/ScenarioError.hpp"
#include "tools/play/ScenarioParser.hpp"

using play::parseScenario;
using play::Step;

namespace {

// Gives the parser's message, or an empty string when the text is accepted. An accepted text
// therefore fails its case, as nothing can be found in an empty string. Exceptions of other types
// pass through and fail the test.
std::string mistake(const std::string& text) {
    try {
        parseScenario(text, "t.scn");
    } catch (const play::ScenarioError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(ScenarioParser, ReadsSetUpActionsAndChecks) {
    auto steps = parseScenario(
        "# a comment\n"
        "language ja\n"
        "flag RefsX.isANDROID true\n"
        "http route /pagePubPHP/pubGOOGLE.php status 200 body \"a=1&b=2\" delay 50ms\n"
        "http image /banner.png 320x100\n"
        "start\n"
        "\n"
        "drag 1 from on ACTstar to 800,400 and 2 from at 10,20 to at 30,40 frames 5\n"
        "until root/titles label == en within 2s\n"
        "expect sounds == [MainOnglets x2, soundAS/other.mp3]\n"
        "expect log count \"fleche blanche\" == 1\n"
        "expect exited\n",
        "t.scn");
    // Twelve lines make ten steps, because the comment and the blank line produce none. `start` is
    // steps[4] and the drag steps[5].
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].text, "ja");
    EXPECT_EQ(steps[1].value.kind, play::Value::Kind::Bool);
    EXPECT_EQ(steps[2].answer.body, "a=1&b=2");
    EXPECT_EQ(steps[2].answer.delayMs, 50);
    EXPECT_EQ(steps[3].answer.imageWidth, 320);
    EXPECT_EQ(steps[5].line, 8);
    ASSERT_EQ(steps[5].strokes.size(), 2u);
    EXPECT_TRUE(steps[5].strokes[0].from.onObject);
    // `and` adds a second finger's stroke to the same step, and the frame count after it serves
    // both.
    EXPECT_EQ(steps[5].strokes[1].to.point.y, 40);
    EXPECT_EQ(steps[5].count, 5);
    EXPECT_FALSE(steps[6].limitInFrames);
    // Durations are held in milliseconds, so "2s" becomes 2000; limitInFrames tells this limit
    // from one written in frames.
    EXPECT_EQ(steps[6].ms, 2000);
    // The parser writes short names out in full and repeats them: "MainOnglets x2" becomes two
    // entries of soundAS/MainOnglets.mp3, while a name already given with its folder stays as it
    // is.
    EXPECT_EQ(steps[7].condition.expected.items,
              (std::vector<std::string>{"soundAS/MainOnglets.mp3", "soundAS/MainOnglets.mp3", "soundAS/other.mp3"}));
    EXPECT_TRUE(steps[8].condition.subject.count);
    EXPECT_EQ(steps[8].condition.subject.filter, "fleche blanche");
    // A bare `expect exited` stands for a comparison with true.
    EXPECT_EQ(steps.back().condition.expected.boolean, true);
}

TEST(ScenarioParser, NamesTheLineOfEveryMistake) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Each text holds one mistake, and the message must name its line. Several sit at a limit: the
    // long number of frames fits no 64-bit integer, 100000s is more than the 3600 seconds of an
    // hour, and touch id 100 is one past the last allowed. "nan" is refused even though C's number
    // reading accepts it. The last text shows that unreadable bytes still end in an ordinary
    // message.
    const Case cases[] = {
        {"start\ntpa on x\n", "t.scn:2: unknown command \"tpa\""},
        {"touch 1 begin at 10,20\n", "t.scn:1: \"touch\" needs the book running"},
        {"start\nlanguage fr\n", "t.scn:2: \"language\" is set-up"},
        {"start\nwait soon\n", "t.scn:2: a duration must be a number"},
        {"start\ntap at 10\n", "t.scn:2: a point is written X,Y"},
        {"start\nexpect root colour == red\n", "t.scn:2: unknown property \"colour\""},
        {"start\nexpect sounds == [a,\n", "t.scn:2: '[' without ']'"},
        {"start\nexpect log contains \"open\n", "t.scn:2: unterminated string"},
        {"start\nframes 3 4\n", "t.scn:2: unexpected '4'"},
        {"http route nopath\n", "t.scn:1: an http path begins with '/'"},
        {"start\nstart\n", "t.scn:2: the book is started already"},
        {"http image /a.png 10x10 color #GG0000\n", "t.scn:1: a colour is written #RRGGBB"},
        {"start\nframes 99999999999999999999\n", "t.scn:2: a number of frames must be a whole number"},
        {"start\nwait 100000s\n", "t.scn:2: at most an hour"},
        {"start\ntap 100 at 1,1\n", "t.scn:2: a touch point id is 0 to 99"},
        {"start\ntap at nan,1\n", "t.scn:2: x must be a number"},
        {"start\ntouch 1 lift\n", "t.scn:2: a touch does begin, move, end or cancel"},
        {"start\ntouch 1 cancel at 1,1\n", "t.scn:2: a cancelled touch goes nowhere"},
        {"start\n\x01\xff garbage \"\n", "t.scn:2: unterminated string"},
    };
    for (const auto& c : cases) EXPECT_NE(mistake(c.text).find(c.says), std::string::npos) << c.text << " -> "
                                                                                           << mistake(c.text);
}

TEST(ScenarioParser, ComparesWhatIsFoundWithWhatIsWritten) {
    // Parses one line and takes its condition. `start` has to come first, since checks need the
    // book running, so the check is step 1.
    auto cond = [](const std::string& line) { return parseScenario("start\n" + line + "\n", "t")[1].condition; };
    using V = play::Value;
    struct Case {
        const char* line;
        V found;
        bool holds;
    };
    // The found value is supplied by hand, so no book is run. Numbers are not rounded: -656.5 does
    // not equal -657. For sounds, `==` wants the same entries the same number of times, while
    // `contains` wants them in order with gaps allowed: [a, c] is found in a, b, c but [c, a] is
    // not. For the log, part of a line is enough.
    const Case cases[] = {
        {"expect root y == -657", V::of(-657.0), true},
        {"expect root y == -657", V::of(-656.5), false},
        {"expect root x < 10", V::of(9.0), true},
        {"expect root visible false", V::of(false), true},
        {"expect root label == mainMenu", V::of(std::string("mainMenu")), true},
        {"expect global Languages.langueCourante == \"ko\"", V::of(std::string("ko")), true},
        {"expect sounds == [a x2]", V::list({"soundAS/a.mp3", "soundAS/a.mp3"}), true},
        {"expect sounds since mark == [soundAS/a.mp3 x1]", V::list({"soundAS/a.mp3"}), true},
        {"expect sounds count since mark == 1", V::of(1.0), true},
        {"expect sounds == [a]", V::list({"soundAS/a.mp3", "soundAS/a.mp3"}), false},
        {"expect sounds contains [a, c]", V::list({"soundAS/a.mp3", "soundAS/b.mp3", "soundAS/c.mp3"}), true},
        {"expect sounds contains [c, a]", V::list({"soundAS/a.mp3", "soundAS/b.mp3", "soundAS/c.mp3"}), false},
        {"expect sounds lacks b", V::list({"soundAS/a.mp3"}), true},
        {"expect log contains \"blanche\"", V::list({"x", "fleche blanche"}), true},
        {"expect log lacks \"blanche\"", V::list({"x", "fleche blanche"}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(play::holds(cond(c.line), c.found), c.holds) << c.line;
    // A value that cannot be what the subject holds is a mistake, not a failure.
    EXPECT_THROW(play::holds(cond("expect root y == high"), V::of(3.0)), play::StepError);
    // The kinds must agree: a number cannot be compared with a boolean subject.
    EXPECT_THROW(play::holds(cond("expect root visible == 3"), V::of(true)), play::StepError);
    // `==` on a list needs a list in brackets, even for one sound; `lacks` above takes a single
    // name.
    EXPECT_THROW(play::holds(cond("expect sounds == a"), V::list({})), play::StepError);
}
