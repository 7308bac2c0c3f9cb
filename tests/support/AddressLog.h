#pragma once

#include <string>
#include <vector>

#include "engine/app/AddressOpener.h"

namespace test_support {

// Keeps the addresses the game asked to open.
class AddressLog : public engine::AddressOpener {
public:
    explicit AddressLog(std::vector<std::string>& opened) : opened_(opened) {}
    void open(const std::string& address) override { opened_.push_back(address); }

private:
    std::vector<std::string>& opened_;
};

}  // namespace test_support
