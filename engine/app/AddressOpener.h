#pragma once

#include <string>

namespace engine {

class Log;

// Opens an outside address (a store page, a privacy page) for the player.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    virtual void open(const std::string& address) = 0;
};

// Without a screen there is nobody to show the page to: the request is logged.
class LoggedAddressOpener : public AddressOpener {
public:
    explicit LoggedAddressOpener(Log& log) : log_(log) {}
    void open(const std::string& address) override;

private:
    Log& log_;
};

// On a desktop the address goes to xdg-open as one argument, never through a shell, so no
// character in it can run a command. A failure to open it is an error line.
class DesktopAddressOpener : public AddressOpener {
public:
    explicit DesktopAddressOpener(Log& log) : log_(log) {}
    void open(const std::string& address) override;

private:
    Log& log_;
};

}  // namespace engine
