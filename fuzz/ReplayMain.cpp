// The fuzzing entry point for builds without libFuzzer: each file named on
// the command line, or each file in a folder named there, is fed to the
// fuzzed function once, so the committed sample inputs are tried by every
// build. Flags written for libFuzzer ("-runs=0") are skipped.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.hpp"

namespace fs = std::filesystem;

namespace {
void play(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}
}  // namespace

int main(int argc, char** argv) {
    int played = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("-", 0) == 0) continue;
        std::vector<fs::path> files;
        if (fs::is_directory(arg)) {
            for (const auto& entry : fs::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.push_back(arg);
        }
        for (const auto& file : files) {
            play(file);
            ++played;
        }
    }
    std::printf("played %d inputs\n", played);
    return played > 0 ? 0 : 1;
}
