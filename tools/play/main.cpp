// lumobook-play: plays the book headless from scenario files, tours its
// screens into pictures, or lets a monkey loose on it.
#include "tools/play/CommandLine.hpp"

int main(int argc, char** argv) { return play::commandLine(argc, argv, LUMO_ASSET_DIR, LUMO_SCENARIO_OUT); }
