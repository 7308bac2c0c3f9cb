#pragma once

#include "engine/app/AddressOpener.h"

namespace engine {

// In a browser page an address opens in a new tab that cannot reach back into the game; an
// address the game must not open is refused with an error line, as on the desktop.
class PageAddressOpener : public AddressOpener {
public:
    explicit PageAddressOpener(Log& log) : log_(log) {}
    void open(const std::string& address) override;

private:
    Log& log_;
};

}  // namespace engine
