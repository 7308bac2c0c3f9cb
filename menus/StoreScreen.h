#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"
#include "engine/ui/ImmediateGui.h"

// What the older store screens sell.
enum class StoreGoods { medic, air_strike, armour };

// One row of a store screen's built-in price table: `number_of_items` of the goods for `price`
// coins. `name` names the row's buy button for the console, after the screen's own name.
struct StoreOffer {
    std::string_view name;
    StoreGoods goods;
    int number_of_items;
    int price;
};

// The older store screens, drawn with the immediate-mode GUI over whatever scene they open in:
// a panel with the coin balance, one row per offer of the screen's price table (what it sells,
// how many the player holds, a buy button) and a line saying what the last press did. Each time
// a screen opens it writes the first-start values of the coins, the items and the armour record
// that are still absent, and reads them all; a purchase is paid with coins as in the item store
// (refused when the coins are short, and a worn vest is not sold again). Back closes it.
class StoreScreen : public engine::Component, public engine::GuiDrawer {
public:
    ENGINE_DESCRIBED(StoreScreen)

    // What the save held when last read: on opening and after each purchase.
    int total_coins = 0;
    int medic_pack_count = 0;
    int air_strike_count = 0;
    int armour_selected = 0;
    int armour_equipped = 0;
    // What the last press did, in the selected language; empty after opening.
    std::string message;

    void created() override;
    void activated() override;
    // The back action (Escape) closes the screen, as it leaves the canvas's panels.
    void frame() override;
    void draw_gui(engine::GuiFrame& gui) override;

    // Buys row `row` of the price table as its button does; false when nothing was bought.
    bool buy(int row);
    void close();

protected:
    // The title the panel shows (a text key) and the rows it sells.
    virtual std::string_view title() const = 0;
    virtual std::span<const StoreOffer> price_table() const = 0;

private:
    void read_stock();
    bool armour_worn() const;
    int held(StoreGoods goods) const;
    void draw_row(engine::GuiFrame& gui, const StoreOffer& offer, float from_top);
    // The offer's row in the price table it was taken from.
    int row_of(const StoreOffer& offer) const;

    bool refused_ = false;
};
