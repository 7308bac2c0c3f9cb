#pragma once

#include "menus/StoreScreen.h"

// The older store screen that sells single items: one med kit, one air strike, the vest.
class store : public StoreScreen {
public:
    ENGINE_DESCRIBED(store)

protected:
    std::string_view title() const override;
    std::span<const StoreOffer> price_table() const override;
};
