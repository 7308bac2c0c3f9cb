#pragma once

#include <sys/types.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Log;

// What became of an address the player asked to open.
enum class AddressOutcome { opened, no_browser, refused };

// Opens an outside address (a store page, a privacy page) for the player.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    virtual void open(const std::string& address) = 0;
    // Called once a frame, so an opener that starts a helper can learn how it went.
    virtual void poll() {}
    // The last outcome learnt since the last call, so the player can be told.
    std::optional<AddressOutcome> take_outcome() { return std::exchange(outcome_, std::nullopt); }

protected:
    void report(AddressOutcome outcome) { outcome_ = outcome; }

private:
    std::optional<AddressOutcome> outcome_;
};

// Why an address must not be opened, or nothing when it may. Addresses come from data files
// and from the downloaded house-ad catalogue, so only web pages (http, https) and the app
// stores' own schemes are opened; a file, a script or a share never is, nor an address with
// control characters (NUL included) or one longer than any link the game holds.
std::optional<std::string> address_refusal(std::string_view address);
// The address as a log line may show it: control characters written as \xNN, a long one cut.
std::string printable_address(std::string_view address);

// Without a screen there is nobody to show the page to: the request is logged.
class LoggedAddressOpener : public AddressOpener {
public:
    explicit LoggedAddressOpener(Log& log) : log_(log) {}
    void open(const std::string& address) override;

private:
    Log& log_;
};

// On a desktop the address goes to xdg-open as one argument, never through a shell, so no
// character in it can run a command. xdg-open is started and left to run; it is collected on a
// later frame, so a slow one never holds the game up. A failure to open is an error line.
class DesktopAddressOpener : public AddressOpener {
public:
    explicit DesktopAddressOpener(Log& log) : log_(log) {}
    ~DesktopAddressOpener() override;
    void open(const std::string& address) override;
    void poll() override;
    // How many xdg-open runs have not been collected yet.
    std::size_t running() const { return running_.size(); }

private:
    struct Run {
        pid_t child;
        std::string address;
    };
    // Whether the run has ended; an error line when it failed.
    bool collect(const Run& run);

    Log& log_;
    std::vector<Run> running_;
};

}  // namespace engine
