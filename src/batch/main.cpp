// velmoclc-batch: the commands of the main window without windows, on the active
// measurement program of DIR/sessions.ini.

#include "batch/command.h"
#include "common/failure.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace velmo::batch;

// Printed to stdout for --help and to stderr with usage errors. The command list comes from
// commands(), so each registered command shows its usage and description.
void printUsage(std::ostream& out) {
    out << "Aufruf: velmoclc-batch [--home DIR] BEFEHL [OPTIONEN]\n\n"
           "Führt die Befehle des Hauptfensters ohne Fenster aus, auf dem aktiven\n"
           "Messprogramm von DIR/sessions.ini (ohne --home: das Verzeichnis des Programms).\n"
           "Datumsangaben als dd.mm.yyyy.\n\nBefehle:\n";
    for (const Command& command : commands()) {
        out << "  " << command.usage << "\n      " << command.description << '\n';
    }
    out << "\nRückgabewert: 0 normales Ende, 1 Abbruch mit Meldung, 2 falscher Aufruf.\n";
}

// /proc/self/exe names the running binary even when it was started through PATH or a link. If
// reading it fails, argv[0] is made absolute against the current directory, which finds the binary
// only when argv[0] held a path.
std::filesystem::path executableDirectory(const char* argv0) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
    return std::filesystem::absolute(argv0).parent_path();
}

} // namespace

int main(int argc, char** argv) {
    // The program name is left out, so args[0] is the first real argument.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path home = executableDirectory(argv[0]);

    std::size_t i = 0;
    // Only leading arguments that begin with "--" are global options. The first other argument is
    // the command name, and everything after it belongs to that command.
    while (i < args.size() && args[i].rfind("--", 0) == 0) {
        if (args[i] == "--help" || args[i] == "-h") {
            printUsage(std::cout);
            return 0;
        }
        // A --home with no value after it falls through to the unknown-option error and exit code
        // 2.
        if (args[i] == "--home" && i + 1 < args.size()) {
            home = args[i + 1];
            i += 2;
            continue;
        }
        std::cerr << "Unbekannte Option: " << args[i] << "\n\n";
        printUsage(std::cerr);
        return 2;
    }
    // Global options without a command are a usage error.
    if (i == args.size()) {
        printUsage(std::cerr);
        return 2;
    }
    const std::string name = args[i];
    // The first command whose name matches exactly is run. An unmatched name ends in the message
    // after the loop.
    for (const Command& command : commands()) {
        if (name != command.name) {
            continue;
        }
        ConsoleInteraction interaction;
        // The context gets only the arguments that follow the command name.
        CommandContext context{
            home, {args.begin() + static_cast<long>(i) + 1, args.end()}, interaction};
        // A --help among the command's own arguments prints that command's usage and does not run
        // it.
        if (context.takeFlag("--help")) {
            std::cout << "Aufruf: velmoclc-batch [--home DIR] " << command.usage << "\n  "
                      << command.description << '\n';
            return 0;
        }
        // The exit codes match printUsage: 2 for a UsageError, shown with the command's usage, and
        // 1 for any other exception, shown with its message.
        try {
            return command.run(context);
        } catch (const UsageError& usage) {
            std::cerr << usage.text << "\n\nAufruf: velmoclc-batch [--home DIR] " << command.usage
                      << '\n';
            return 2;
        } catch (const velmo::Failure& failure) {
            std::cerr << "Fehler: " << failure.what() << '\n';
            return 1;
        } catch (const std::exception& failure) {
            std::cerr << "Fehler: " << failure.what() << '\n';
            return 1;
        }
    }
    std::cerr << "Unbekannter Befehl: " << name << "\n\n";
    printUsage(std::cerr);
    return 2;
}
