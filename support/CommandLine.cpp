/*
 * Gives a CLI11 parser the shared flags and turns the exceptions of its parsing into exit
 * statuses.
 */
#include "support/CommandLine.hpp"

#include <iostream>

namespace cli {

// CLI::App takes the description first and the name second, the reverse of this constructor.
CommandLine::CommandLine(const std::string& program, const std::string& description) : CLI::App(description, program) {
    set_version_flag("--version", std::string(program) + " " LUMO_VERSION, "Show the version and leave");
    set_help_flag("-h,--help", "Show the options and leave");
    get_formatter()->column_width(26);
}

std::optional<int> CommandLine::read(int argc, char** argv) {
    // Help and version requests are ParseErrors too, so their handlers must come first, or --help
    // would end as a mistake with status 2.
    try {
        parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        return mistake(e.what());
    }
    return std::nullopt;
}

int CommandLine::mistake(const std::string& why) const {
    std::cerr << get_name() << ": " << why << "\nRun '" << get_name() << " --help' for the options.\n";
    return 2;
}

}  // namespace cli
