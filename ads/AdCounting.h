#pragma once

#include <string>

// What the ad-count analytics on the ads object offers the ad manager: one event for each
// network ad started ("vantix" for an interstitial, "reward" for a rewarded video).
class AdCounting {
public:
    virtual void Push_Ad_Data(std::string kind) = 0;

protected:
    ~AdCounting() = default;
};
