#pragma once

#include "menus/StoreScreen.h"

// The older store screen that sells packs of several items, cheaper by the item than `store`.
class store1 : public StoreScreen {
public:
    ENGINE_DESCRIBED(store1)

protected:
    std::string_view title() const override;
    std::span<const StoreOffer> price_table() const override;
};
