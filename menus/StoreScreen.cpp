/*
 * Sells packs of med kits and air strikes and a vest for coins, on a screen drawn anew each frame.
 * Opening it writes the save entries that are absent and then copies them into the fields; the
 * drawing code and the purchase test read these copies, not the save. A press goes from draw_row
 * through row_of to buy, which reads the save again, writes the purchase through deliver and reads
 * once more so that the fields match. Derived screens supply the title and the price table, and a
 * row is known by its position in that table.
 */
#include "menus/StoreScreen.h"

#include "engine/core/World.h"
#include "language/Language_Changer_Manager.h"
#include "menus/ShopCoins.h"
#include "startup/CounterDisplays.h"
#include "startup/SavedGame.h"
#include "startup/UiSound.h"

ENGINE_DESCRIBE(StoreScreen) {
    t.field(ENGINE_NAMED(total_coins))
        .field(ENGINE_NAMED(medic_pack_count))
        .field(ENGINE_NAMED(air_strike_count))
        .field(ENGINE_NAMED(armour_selected))
        .field(ENGINE_NAMED(armour_equipped))
        .field(ENGINE_NAMED(message))
        .operation(ENGINE_NAMED(buy))
        .operation(ENGINE_NAMED(close))
        .sends(ui_sounds::Click, engine::to_main_camera)
        .sends(ui_sounds::play_buy_sound, engine::to_main_camera);
}

namespace {

using engine::rect_from_top;

// The one vest the screens sell is armour number 0.
constexpr int vest = 0;

// Rows start at 140, 218, 296 and so on, with a gap of 12 between them. The fifth ends at 452 + 66
// = 518, above the message line at 570; a sixth would end at 596 and run into it.
constexpr float row_top = 140.0f;
constexpr float row_step = 78.0f;
constexpr float row_height = 66.0f;
constexpr engine::Color refused_red{1.0f, 0.45f, 0.4f, 1.0f};
constexpr engine::Color bought_green{0.55f, 0.95f, 0.55f, 1.0f};

// Every entry a purchase changes is written here, one after the other, so that the purchase
// can be made one step of the save as a whole.
void deliver(engine::PreferenceStore& prefs, const StoreOffer& offer, int coins_left) {
    // The balance is written as a finished amount, not subtracted here, so the caller must have
    // read the coins just before: 500 coins and a price of 300 arrive as 200.
    saved::total_coins.set(prefs, coins_left);
    switch (offer.goods) {
        case StoreGoods::medic:
            // A pack adds to what the player holds: 2 kits and a pack of 5 leave 7.
            saved::medic_pack_count.set(prefs,
                                        saved::medic_pack_count.get(prefs) + offer.number_of_items);
            break;
        case StoreGoods::air_strike:
            saved::air_strike_count.set(prefs,
                                        saved::air_strike_count.get(prefs) + offer.number_of_items);
            break;
        case StoreGoods::armour:
            // Both entries are needed, because armour_worn tests the number and the flag together.
            // The vest is put on by the purchase itself, and the offer's number_of_items plays no
            // part.
            saved::armour_selected.set(prefs, vest);
            saved::armour_equipped.set(prefs, 1);
            break;
    }
}

// Gives text keys, still to be translated by words(). Armour has one key whatever `several` says.
std::string_view goods_name(StoreGoods goods, bool several) {
    switch (goods) {
        case StoreGoods::medic:
            return several ? "MED KITS" : "MED KIT";
        case StoreGoods::air_strike:
            return several ? "AIR STRIKES" : "AIR STRIKE";
        case StoreGoods::armour:
            break;
    }
    return "ARMOUR";
}

std::string words(std::string_view key) {
    return translated_words(std::string(key));
}

// "MED KIT", or "MED KITS x5" for a pack, in the selected language.
std::string offer_name(const StoreOffer& offer) {
    const bool several = offer.number_of_items > 1;
    std::string name = words(goods_name(offer.goods, several));
    if (several) name += " x" + std::to_string(offer.number_of_items);
    return name;
}

}  // namespace

void StoreScreen::created() {
    engine::start_immediate_gui(world());
}

// The first-start values go in before read_stock so that the fields and the save agree from the
// first frame. On a new save the vest is selected but its flag is 0, so it counts as not worn and
// can be bought.
void StoreScreen::activated() {
    engine::PreferenceStore& prefs = world().prefs();
    saved::total_coins.write_when_absent(prefs);
    saved::medic_pack_count.write_when_absent(prefs);
    saved::air_strike_count.write_when_absent(prefs);
    saved::armour_selected.write_when_absent(prefs, vest);
    saved::armour_equipped.write_when_absent(prefs, 0);
    read_stock();
    message.clear();
    refused_ = false;
}

void StoreScreen::frame() {
    if (world().input().action_pressed(engine::Action::back)) close();
}

void StoreScreen::read_stock() {
    const engine::PreferenceStore& prefs = world().prefs();
    total_coins = saved::total_coins.get(prefs);
    medic_pack_count = saved::medic_pack_count.get(prefs);
    air_strike_count = saved::air_strike_count.get(prefs);
    armour_selected = saved::armour_selected.get(prefs);
    armour_equipped = saved::armour_equipped.get(prefs);
}

// A selected vest alone is not enough, since the selection is already the vest on a new save.
bool StoreScreen::armour_worn() const {
    return armour_equipped == 1 && armour_selected == vest;
}

// Armour is not counted in the save, so it shows as 1 or 0 from armour_worn.
int StoreScreen::held(StoreGoods goods) const {
    switch (goods) {
        case StoreGoods::medic:
            return medic_pack_count;
        case StoreGoods::air_strike:
            return air_strike_count;
        case StoreGoods::armour:
            break;
    }
    return armour_worn() ? 1 : 0;
}

// A row outside the table returns at once, with no click and no message. Any other press clicks
// and sets the message, whether or not it buys.
bool StoreScreen::buy(int row) {
    const std::span<const StoreOffer> offers = price_table();
    if (row < 0 || row >= static_cast<int>(offers.size())) return false;
    const StoreOffer& offer = offers[static_cast<std::size_t>(row)];
    // The balance is read now: coins may have come in while the screen was open.
    read_stock();
    // Coins equal to the price are enough and leave 0. The vest is checked first because a worn
    // one is refused however many coins there are.
    const bool bought =
        !(offer.goods == StoreGoods::armour && armour_worn()) && total_coins >= offer.price;
    if (bought) {
        deliver(world().prefs(), offer, total_coins - offer.price);
        // Without this second read the screen would go on showing the old balance and stock, as
        // deliver writes only to the save.
        read_stock();
        refresh_counter_displays(world());
        shop::play_purchase_sound(*this, ui_sounds::play_buy_sound);
        message = words("Bought") + ": " + offer_name(offer);
        refused_ = false;
    } else {
        refused_ = true;
        // A refusal changes neither coins nor goods, so the same vest test still tells the two
        // reasons apart.
        message = words(offer.goods == StoreGoods::armour && armour_worn() ? "EQUIPPED"
                                                                           : "Not enough coins");
    }
    shop::click(*this);
    return bought;
}

// Reached from the back action, the BACK button and the console; hiding the object is all it
// takes, since the next opening reads the save afresh.
void StoreScreen::close() {
    shop::click(*this);
    object().set_active(false);
}

void StoreScreen::draw_gui(engine::GuiFrame& gui) {
    // The object's name starts every widget name, which keeps the widgets of two differently named
    // screens apart.
    const std::string prefix = object().name();
    gui.box(prefix + "_panel", rect_from_top(140, 60, 1000, 600), words(title()));
    const std::span<const StoreOffer> offers = price_table();
    for (std::size_t row = 0; row < offers.size(); ++row) {
        draw_row(gui, offers[row], row_top + row_step * static_cast<float>(row));
    }
    // After the rows, so that a purchase made by one of them shows in the same frame.
    gui.label(prefix + "_coins", rect_from_top(820, 70, 300, 44),
              words("Coins") + ": " + std::to_string(total_coins),
              {26, engine::TextAlignment::right});
    gui.label(prefix + "_message", rect_from_top(180, 570, 620, 60), message,
              {26, engine::TextAlignment::left, refused_ ? refused_red : bought_green});
    if (gui.button(prefix + "_back", rect_from_top(880, 565, 220, 70), words("BACK"),
                   {0.35f, 0.35f, 0.38f, 1})) {
        close();
    }
}

void StoreScreen::draw_row(engine::GuiFrame& gui, const StoreOffer& offer, float from_top) {
    const std::string row = object().name() + "_" + std::string(offer.name);
    gui.label(row + "_name", rect_from_top(180, from_top, 400, row_height), offer_name(offer),
              {28, engine::TextAlignment::left});
    const std::string button = object().name() + "_buy_" + std::string(offer.name);
    // buy runs in the middle of drawing. The stock label comes after the button, so it shows the
    // new count in this frame, while rows already drawn keep theirs until the next.
    if (gui.button(button, rect_from_top(880, from_top, 220, row_height),
                   words("BUY") + " " + std::to_string(offer.price))) {
        buy(row_of(offer));
    }
    const bool worn = offer.goods == StoreGoods::armour && armour_worn();
    gui.label(
        row + "_in_stock", rect_from_top(590, from_top, 260, row_height),
        worn ? words("EQUIPPED") : words("IN STOCK") + ": " + std::to_string(held(offer.goods)),
        {24});
}

int StoreScreen::row_of(const StoreOffer& offer) const {
    // The distance from the table's first element is the row. The offer must therefore be a
    // reference into the table, not a copy, and price_table() must give the same storage on each
    // call.
    return static_cast<int>(&offer - price_table().data());
}
