/*
 * Checks addresses against rules on length, characters, scheme and host, then either logs the
 * accepted ones or starts xdg-open for them. The desktop opener does not wait: open notes the
 * child process in running_, and a later poll collects it when it has ended and reports how it
 * went. Refusals and failed starts are reported from within open, so success is known only through
 * poll.
 */
#include "engine/app/AddressOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

// The longest address opened; store and web links are far shorter.
constexpr std::size_t most_address_characters = 2048;
// How much of a refused address a log line shows.
constexpr std::size_t most_shown_characters = 200;
// Web pages, and the Android, iOS and Amazon stores' own schemes that store links may use.
constexpr std::array<std::string_view, 5> opened_schemes = {"http", "https", "market", "itms-apps",
                                                            "amzn"};

bool is_control(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters
    // without this conversion.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

bool is_scheme_character(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

std::string lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Why the scheme and what follows it are not an address to open.
std::optional<std::string> scheme_refusal(std::string_view address) {
    const std::size_t colon = address.find(':');
    const std::string_view scheme = address.substr(0, colon);
    // Without a colon, substr has taken the whole text as the scheme, so the missing colon is
    // tested first.
    if (colon == std::string_view::npos || scheme.empty() ||
        !std::isalpha(static_cast<unsigned char>(scheme.front())) ||
        !std::all_of(scheme.begin(), scheme.end(), is_scheme_character)) {
        return "not an address";
    }
    // Compared in lower case, so HTTPS is accepted like https.
    const std::string name = lower(scheme);
    if (std::find(opened_schemes.begin(), opened_schemes.end(), name) == opened_schemes.end()) {
        return "the game opens only web and store addresses, not " + name + ":";
    }
    const std::string_view rest = address.substr(colon + 1);
    // The host runs from position 2 to the next separator: in "//host/a" that is found at 6,
    // giving 4 characters. With no separator the rest of the text is the host, and "///a" has an
    // empty one. The "//" test must come first below, as substr(2) throws on a shorter text.
    const std::size_t host_end = rest.find_first_of("/?#", 2);
    if (!rest.starts_with("//") || rest.substr(2, host_end - 2).empty()) {
        return "an address needs //HOST after " + name + ":";
    }
    return std::nullopt;
}

// Why xdg-open could not be started, or "" when it was. Its input and output are not the
// game's: the console reads commands from standard input and answers on standard output.
std::string start_xdg_open(const std::string& address, pid_t& child) {
    // Local copies, because argv takes pointers to writable characters. The address is one
    // argument of its own, not part of a shell command line, so characters such as & reach
    // xdg-open unchanged.
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Searches PATH for the program and returns the error number itself instead of setting errno.
    const int failure = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure == 0 ? "" : std::strerror(failure);
}

// Expects the status of a child that has ended; without a normal exit, that leaves a signal as the
// cause.
std::string outcome(int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    if (WIFEXITED(status)) return "xdg-open exited with " + std::to_string(WEXITSTATUS(status));
    return "xdg-open was stopped by signal " + std::to_string(WTERMSIG(status));
}

}  // namespace

std::optional<std::string> address_refusal(std::string_view address) {
    if (address.empty()) return "not an address";
    // The limit itself is allowed: 2048 characters pass, 2049 do not.
    if (address.size() > most_address_characters) {
        return "longer than " + std::to_string(most_address_characters) + " characters";
    }
    if (std::any_of(address.begin(), address.end(), is_control)) {
        return "it holds control characters";
    }
    return scheme_refusal(address);
}

std::string printable_address(std::string_view address) {
    std::string shown;
    // The limit counts characters before escaping, so 200 control characters show as 800. A
    // newline becomes \x0a and cannot split the log line.
    for (char c : address.substr(0, most_shown_characters)) {
        if (!is_control(c)) {
            shown += c;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
        shown += escaped;
    }
    if (address.size() > most_shown_characters) {
        shown += "... (" + std::to_string(address.size()) + " characters)";
    }
    return shown;
}

// An accepted address is only logged here; no program is started.
void LoggedAddressOpener::open(const std::string& address) {
    if (auto refusal = address_refusal(address)) {
        log_.error("could not open " + printable_address(address) + ": " + *refusal);
        report(AddressOutcome::refused);
        return;
    }
    log_.debug("open address " + address);
}

DesktopAddressOpener::~DesktopAddressOpener() {
    // Runs still going are left to finish on their own; the system collects them.
    poll();
}

void DesktopAddressOpener::open(const std::string& address) {
    if (auto refusal = address_refusal(address)) {
        log_.error("could not open " + printable_address(address) + ": " + *refusal);
        report(AddressOutcome::refused);
        return;
    }
    pid_t child = 0;
    const std::string failure = start_xdg_open(address, child);
    if (!failure.empty()) {
        // The address can be logged as it is, having passed the check for length and control
        // characters.
        log_.error("could not open " + address + ": " + failure);
        report(AddressOutcome::no_browser);
        return;
    }
    running_.push_back({child, address});
}

void DesktopAddressOpener::poll() {
    // The test has side effects: collect reaps the child and reports, and its true removes the
    // run, so no child is waited for twice.
    std::erase_if(running_, [this](const Run& run) { return collect(run); });
}

bool DesktopAddressOpener::collect(const Run& run) {
    int status = 0;
    // WNOHANG returns 0 at once while the child still runs, so polling does not block. That and an
    // interrupted call keep the run for the next poll; other errors end it as failed.
    const pid_t ended = waitpid(run.child, &status, WNOHANG);
    if (ended == 0 || (ended < 0 && errno == EINTR)) return false;
    const std::string failure = ended < 0 ? std::strerror(errno) : outcome(status);
    if (failure.empty()) {
        log_.debug("open address " + run.address);
        report(AddressOutcome::opened);
    } else {
        log_.error("could not open " + run.address + ": " + failure);
        // Covers a non-zero exit, a signal and a failed wait alike; the log line tells them apart.
        report(AddressOutcome::no_browser);
    }
    return true;
}

}  // namespace engine
