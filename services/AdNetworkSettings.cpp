/*
 * Turns JSON text into checked network settings, or refuses it whole: the first fault throws
 * std::invalid_argument and nothing read so far is kept. The loader reads the file and hands its
 * text to the parser, which takes the retry wait and then each placement through small helpers.
 * These look up a member, check its type and range, and name the faulty place in the message. The
 * loader catches that exception, logs it and returns settings without placements, so its caller
 * goes on without ads.
 */
#include "services/AdNetworkSettings.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Log.h"

namespace services {

namespace {

using nlohmann::json;

constexpr float longest_wait_seconds = 3600.0f;
constexpr float longest_video_seconds = 600.0f;
constexpr std::size_t most_placements = 64;
constexpr std::size_t longest_name = 64;

[[noreturn]] void malformed(const std::string& where, const std::string& why) {
    throw std::invalid_argument(where + ": " + why);
}

// The check comes first because operator[] on a const json must not be given a key that is absent.
// The result refers into the object, so the parsed document has to outlive it.
const json& member(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) malformed(where, "has no \"" + std::string(key) + "\"");
    return object[key];
}

float number_in(const json& value, float low, float high, const std::string& where) {
    if (!value.is_number()) malformed(where, "must be a number");
    const double number = value.get<double>();
    // Written as "not inside" so that a NaN, which fails both comparisons, would be refused too.
    // The test uses the double: 1.00000000001 is refused as a fill rate, though it would round to
    // 1.0 as a float.
    if (!(number >= low && number <= high)) {
        std::ostringstream range;
        range << "must lie from " << low << " to " << high;
        malformed(where, range.str());
    }
    return static_cast<float>(number);
}

// A range of seconds written [shortest, longest].
void seconds_range(const json& value, float high, float& low_out, float& high_out,
                   const std::string& where) {
    if (!value.is_array() || value.size() != 2) malformed(where, "must be [shortest, longest]");
    low_out = number_in(value[0], 0.0f, high, where);
    high_out = number_in(value[1], 0.0f, high, where);
    // Equal ends pass, so [15, 15] gives a fixed length of 15 seconds.
    if (low_out > high_out) malformed(where, "the shortest is longer than the longest");
}

std::string placement_name(const json& entry, const std::string& where) {
    const json& name = member(entry, "name", where);
    // The type is tested first because get on another type throws the JSON library's own
    // exception, which the loader's catch would not take.
    if (!name.is_string() || name.get<std::string>().empty() ||
        name.get<std::string>().size() > longest_name) {
        malformed(where + ".name", "must be a text of 1 to 64 characters");
    }
    return name.get<std::string>();
}

AdPlacementSettings parse_placement(const json& entry, const std::string& where) {
    if (!entry.is_object()) malformed(where, "must be a table");
    AdPlacementSettings placement;
    placement.name = placement_name(entry, where);
    // From here on messages name the placement instead of its index in the list.
    const std::string here = "placement " + placement.name;
    const json& rewarded = member(entry, "rewarded", here);
    if (!rewarded.is_boolean()) malformed(here + ".rewarded", "must be true or false");
    placement.rewarded = rewarded.get<bool>();
    placement.fill_rate =
        number_in(member(entry, "fill_rate", here), 0.0f, 1.0f, here + ".fill_rate");
    seconds_range(member(entry, "fill_delay_seconds", here), longest_wait_seconds,
                  placement.fill_delay_min, placement.fill_delay_max, here + ".fill_delay_seconds");
    seconds_range(member(entry, "video_seconds", here), longest_video_seconds,
                  placement.video_seconds_min, placement.video_seconds_max,
                  here + ".video_seconds");
    // Testing the shortest is enough, since seconds_range has made sure the longest is no smaller.
    if (placement.video_seconds_min < 1.0f) {
        malformed(here + ".video_seconds", "a video runs at least 1 second");
    }
    // The shortest video is the upper limit, so the close button appears no later than the end of
    // any length drawn: with videos of [15, 30] it may be at most 15.
    if (!placement.rewarded) {
        placement.skippable_after =
            number_in(member(entry, "skippable_after_seconds", here), 0.0f,
                      placement.video_seconds_min, here + ".skippable_after_seconds");
    }
    return placement;
}

}  // namespace

// The pointer leads into the placements vector and holds only until that vector changes; an
// unknown name gives null.
const AdPlacementSettings* AdNetworkSettings::placement(std::string_view name) const {
    auto found = std::find_if(placements.begin(), placements.end(),
                              [&](const AdPlacementSettings& p) { return p.name == name; });
    return found == placements.end() ? nullptr : &*found;
}

AdNetworkSettings parse_ad_network_settings(const std::string& text) {
    const engine::JsonDocument parsed = engine::parse_json_document(text);
    if (!parsed.fault.empty()) malformed("the network", parsed.fault);
    const json& document = parsed.value;
    if (!document.is_object()) malformed("the network", "is not a JSON table");
    AdNetworkSettings settings;
    // The minimum of 1 second keeps a placement that gets no ad from loading again at every device
    // step.
    settings.retry_seconds = number_in(member(document, "retry_seconds", "the network"), 1.0f,
                                       longest_wait_seconds, "retry_seconds");
    const json& list = member(document, "placements", "the network");
    if (!list.is_array() || list.size() > most_placements) {
        malformed("placements", "must be a list of at most 64 placements");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        AdPlacementSettings placement = parse_placement(list[i], "placement " + std::to_string(i));
        // The network keys its slots by name, so a second entry would replace the first one's
        // settings there.
        if (settings.placement(placement.name)) {
            malformed("placement " + placement.name, "is listed twice");
        }
        settings.placements.push_back(std::move(placement));
    }
    return settings;
}

AdNetworkSettings load_ad_network_settings(const std::filesystem::path& file, engine::Log& log) {
    const std::string name = file.filename().string();
    const engine::FileContents text = engine::read_data_file(file, largest_network_settings);
    if (!text.bytes) {
        log.error("video ad network: " +
                  (text.could_not_open() ? "cannot read " + name : name + " " + text.problem) +
                  "; no ads will be served");
        return {};
    }
    try {
        return parse_ad_network_settings(*text.bytes);
    } catch (const std::invalid_argument& fault) {
        log.error("video ad network: " + name + " " + fault.what() + "; no ads will be served");
        return {};
    }
}

}  // namespace services
