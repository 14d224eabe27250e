// Every sound file the book can play, decoded and measured: present,
// audible, clean at both ends, in the format the players expect, no two the
// same, and small enough to ship. Each failure names its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DecodedSound.hpp"

namespace fs = std::filesystem;
using soundcheck::DecodedSound;

namespace {

const fs::path kRoot = LUMO_SOURCE_DIR;
const fs::path kAssets = kRoot / "assets";
const fs::path kRecipes = kRoot / "tools" / "sounds" / "recipes.tsv";

constexpr long kRate = 44100;
constexpr double kFullScale = 32768.0;
constexpr double kPeakLimitDb = -1.0;
constexpr double kAudibleDb = -35.0;    // RMS of the loudest 20 ms
constexpr double kSoundStartsDb = -40.0;
constexpr double kMaxLeadMs = 10.0;
constexpr double kSeamJumpDb = -40.0;   // largest step allowed where a loop wraps
constexpr double kSeamLevelDb = 6.0;    // largest change of level across the wrap
constexpr double kSeamWindowMs = 5.0;
constexpr double kCopyCorrelation = 0.9;
constexpr std::uintmax_t kMaxTotalBytes = 5'000'000;

double level(double db) { return kFullScale * std::pow(10.0, db / 20.0); }
double toDb(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1.0) / kFullScale); }

struct Listed {
    std::string path;  // relative to assets/
    bool loop = false;
};

// The sound generator's table is the list of the book's sounds: one row a
// file, tab-separated: path, description, recipe, options ("loop" among them
// for a file played in a loop); '#' comments and a header row.
std::vector<Listed> readList(std::vector<std::string>& problems) {
    std::vector<Listed> out;
    std::ifstream in(kRecipes);
    if (!in) problems.push_back(kRecipes.string() + ": cannot be read");
    std::set<std::string> seen;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::istringstream row(line);
        for (std::string col; std::getline(row, col, '\t');) cols.push_back(col);
        if (cols.at(0) == "path") continue;
        std::string where = kRecipes.filename().string() + ":" + std::to_string(number) + ": ";
        if (cols.size() != 4) {
            problems.push_back(where + "expected 4 columns, found " + std::to_string(cols.size()));
            continue;
        }
        Listed item{cols[0], false};
        std::istringstream options(cols[3]);
        for (std::string option; std::getline(options, option, ',');) item.loop = item.loop || option == "loop";
        if (!seen.insert(item.path).second) problems.push_back(where + item.path + " is listed twice");
        out.push_back(item);
    }
    return out;
}

struct Checked {
    Listed file;
    std::uintmax_t bytes = 0;
    std::optional<DecodedSound> sound;
    std::string error;
};

// Decoded once for all tests: the set is a few hundred short files.
const std::vector<Checked>& checkedFiles() {
    static const std::vector<Checked> all = [] {
        std::vector<std::string> ignored;
        std::vector<Checked> out;
        for (const Listed& item : readList(ignored)) {
            Checked c{item, 0, std::nullopt, ""};
            fs::path file = kAssets / item.path;
            std::error_code ec;
            c.bytes = fs::file_size(file, ec);
            if (ec) {
                c.bytes = 0;
                c.error = "missing";
            } else {
                c.sound = soundcheck::decodeMp3(file, c.error);
            }
            out.push_back(std::move(c));
        }
        return out;
    }();
    return all;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

// Runs a per-file check over every decoded file; a check returns what is
// wrong, or nothing.
using Check = std::function<std::optional<std::string>(const Listed&, const DecodedSound&)>;

std::vector<std::string> failuresOf(const Check& check) {
    std::vector<std::string> out;
    for (const Checked& c : checkedFiles()) {
        if (!c.sound) continue;  // reported by the decoding test
        if (auto problem = check(c.file, *c.sound)) out.push_back(c.file.path + ": " + *problem);
    }
    return out;
}

double peakOf(const DecodedSound& s) {
    int top = 0;
    for (std::int16_t v : s.samples) top = std::max(top, std::abs(int(v)));
    return top;
}

double rmsOf(const DecodedSound& s, std::size_t start, std::size_t length) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + length; ++i) sum += double(s.samples[i]) * s.samples[i];
    return std::sqrt(sum / double(std::max<std::size_t>(length, 1)));
}

double loudestWindowRms(const DecodedSound& s) {
    const std::size_t window = std::min<std::size_t>(kRate / 50, s.samples.size());
    double best = 0.0;
    for (std::size_t start = 0; start + window <= s.samples.size(); start += std::max<std::size_t>(1, window / 2))
        best = std::max(best, rmsOf(s, start, window));
    return best;
}

std::string dbText(double db) {
    std::ostringstream o;
    o.precision(1);
    o << std::fixed << db << " dBFS";
    return o.str();
}

TEST(SoundFiles, ListIsReadable) {
    std::vector<std::string> problems;
    std::vector<Listed> list = readList(problems);
    EXPECT_TRUE(problems.empty()) << joined(problems);
    EXPECT_FALSE(list.empty());
}

TEST(SoundFiles, EveryListedFileExistsAndDecodes) {
    std::vector<std::string> failures;
    for (const Checked& c : checkedFiles())
        if (!c.sound) failures.push_back(c.file.path + ": " + c.error);
    EXPECT_TRUE(failures.empty()) << failures.size() << " file(s) unusable:" << joined(failures);
}

TEST(SoundFiles, EveryFileIsMono44100) {
    auto failures = failuresOf([](const Listed&, const DecodedSound& s) -> std::optional<std::string> {
        if (s.channels == 1 && s.rate == kRate) return std::nullopt;
        return std::to_string(s.channels) + " channel(s) at " + std::to_string(s.rate) + " Hz";
    });
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST(SoundFiles, EveryFileIsAudible) {
    auto failures = failuresOf([](const Listed&, const DecodedSound& s) -> std::optional<std::string> {
        double rms = loudestWindowRms(s);
        if (rms >= level(kAudibleDb)) return std::nullopt;
        return "loudest 20 ms only " + dbText(toDb(rms)) + " RMS";
    });
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST(SoundFiles, EveryPeakStaysBelowOneDecibelUnderFullScale) {
    auto failures = failuresOf([](const Listed&, const DecodedSound& s) -> std::optional<std::string> {
        double peak = peakOf(s);
        if (peak < level(kPeakLimitDb)) return std::nullopt;
        return "peaks at " + dbText(toDb(peak));
    });
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST(SoundFiles, EverySoundStartsWithinTenMilliseconds) {
    auto failures = failuresOf([](const Listed&, const DecodedSound& s) -> std::optional<std::string> {
        const double threshold = level(kSoundStartsDb);
        auto first = std::find_if(s.samples.begin(), s.samples.end(),
                                  [&](std::int16_t v) { return std::abs(int(v)) >= threshold; });
        double leadMs = double(first - s.samples.begin()) * 1000.0 / double(s.rate * s.channels);
        if (leadMs < kMaxLeadMs) return std::nullopt;
        return "starts after " + std::to_string(int(leadMs)) + " ms of silence";
    });
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

// A wrap is clean when the waveform does not step and the level does not
// change across it; the codec smooths a hard step over a few samples, so the
// level is compared too.
TEST(SoundFiles, LoopsJoinWithoutAClick) {
    auto failures = failuresOf([](const Listed& file, const DecodedSound& s) -> std::optional<std::string> {
        if (!file.loop) return std::nullopt;
        double jump = std::abs(double(s.samples.back()) - double(s.samples.front()));
        if (jump >= level(kSeamJumpDb)) return "jumps by " + dbText(toDb(jump)) + " where the loop wraps";
        std::size_t window = std::min<std::size_t>(std::size_t(kSeamWindowMs * double(s.rate) / 1000.0),
                                                   s.samples.size() / 2);
        double end = toDb(rmsOf(s, s.samples.size() - window, window));
        double start = toDb(rmsOf(s, 0, window));
        if (std::max(end, start) < kSoundStartsDb || std::abs(end - start) <= kSeamLevelDb) return std::nullopt;
        return "goes from " + dbText(end) + " to " + dbText(start) + " where the loop wraps";
    });
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

// Two files of about the same length whose decoded samples move together are
// one sound under two names, whatever their bytes.
TEST(SoundFiles, NoFileIsACopyOfAnother) {
    std::vector<const Checked*> decoded;
    for (const Checked& c : checkedFiles())
        if (c.sound) decoded.push_back(&c);
    std::vector<std::string> failures;
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        const auto& a = decoded[i]->sound->samples;
        for (std::size_t j = i + 1; j < decoded.size(); ++j) {
            const auto& b = decoded[j]->sound->samples;
            double longer = double(std::max(a.size(), b.size()));
            if (double(std::min(a.size(), b.size())) < 0.98 * longer) continue;
            double ab = 0.0, aa = 0.0, bb = 0.0;
            for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k) {
                ab += double(a[k]) * b[k];
                aa += double(a[k]) * a[k];
                bb += double(b[k]) * b[k];
            }
            if (aa > 0.0 && bb > 0.0 && ab / std::sqrt(aa * bb) > kCopyCorrelation)
                failures.push_back(decoded[i]->file.path + " and " + decoded[j]->file.path +
                                   " decode to the same sound");
        }
    }
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST(SoundFiles, WholeSetIsUnderFiveMegabytes) {
    std::uintmax_t total = 0;
    for (const Checked& c : checkedFiles()) total += c.bytes;
    EXPECT_LT(total, kMaxTotalBytes) << "the sound files take " << total << " bytes";
}

// Every sound file shipped is made by the generator, so regenerating makes
// every sound the book has and nothing is left over.
TEST(SoundFiles, EveryShippedFileIsMadeByTheTable) {
    std::vector<std::string> ignored;
    std::set<std::string> made;
    for (const Listed& item : readList(ignored)) made.insert(item.path);
    std::vector<std::string> failures;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (entry.path().extension() != ".mp3") continue;
        const std::string path = entry.path().lexically_relative(kAssets).generic_string();
        if (!made.count(path)) failures.push_back(path + ": shipped, but no row of " + kRecipes.filename().string() + " makes it");
    }
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

}  // namespace
