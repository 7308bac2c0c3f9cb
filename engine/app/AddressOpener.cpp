#include "engine/app/AddressOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

// Why xdg-open did not open the page, or "" when it did.
std::string run_xdg_open(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failure != 0) return std::strerror(failure);
    // xdg-open hands the page to the browser and returns; reap it so it leaves no zombie.
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return std::strerror(errno);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    if (WIFEXITED(status)) return "xdg-open exited with " + std::to_string(WEXITSTATUS(status));
    return "xdg-open was stopped by signal " + std::to_string(WTERMSIG(status));
}

}  // namespace

void LoggedAddressOpener::open(const std::string& address) {
    log_.debug("open address " + address);
}

void DesktopAddressOpener::open(const std::string& address) {
    // Addresses can come from the downloaded catalogue; one starting with "-" would reach
    // xdg-open as an option.
    if (address.empty() || address.front() == '-') {
        log_.error("could not open " + address + ": not an address");
        return;
    }
    const std::string failure = run_xdg_open(address);
    if (!failure.empty()) {
        log_.error("could not open " + address + ": " + failure);
        return;
    }
    log_.debug("open address " + address);
}

}  // namespace engine
