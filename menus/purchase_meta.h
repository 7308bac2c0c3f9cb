#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// The price tag of one buy button of the item store: the pack's price and its item count.
class purchase_meta : public engine::Component {
public:
    ENGINE_DESCRIBED(purchase_meta)

    engine::Ref<engine::Text> text_label;
    int number_of_items = 0;
    int price = 0;

    void started() override;
};
