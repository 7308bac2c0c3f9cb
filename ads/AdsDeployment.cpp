/*
 * Turns the ads deployment's JSON into a checked AdsDeployment. Parsing stops at the first fault
 * by throwing std::invalid_argument, whose text names the place and the reason.
 * read_ads_deployment catches that exception and returns an empty deployment with the reason in
 * its problem field, so its callers test a text instead of handling a malformed file as an
 * exception. ads_deployment keeps the result of the first read for the rest of the process.
 */
#include "ads/AdsDeployment.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/JsonDocument.h"
#include "kit/DataFiles.h"
#include "kit/DataTable.h"

namespace {

using nlohmann::json;

constexpr std::size_t longest_game_id = 64;
constexpr std::size_t longest_web_link = 256;

[[noreturn]] void malformed(const std::string& where, const std::string& why) {
    throw std::invalid_argument(where + ": " + why);
}

// The presence check has to come first: operator[] on a const nlohmann::json has undefined
// behaviour for a key that is not there.
const json& member(const json& object, const char* key, const std::string& where) {
    if (!object.is_object() || !object.contains(key)) {
        malformed(where, "has no \"" + std::string(key) + "\"");
    }
    return object[key];
}

std::string text_member(const json& object, const char* key, const std::string& where) {
    const json& value = member(object, key, where);
    if (!value.is_string()) malformed(where + "." + key, "must be a text");
    return value.get<std::string>();
}

// The character ranges are spelled out so that the result does not depend on the locale. "a1"
// passes; "A1" and "a" do not.
bool is_account_code(const std::string& code) {
    return code.size() >= 2 && code.size() <= 8 &&
           std::all_of(code.begin(), code.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// A house-ad web space is a web address ending in "/", so that file names can follow it.
bool is_web_link(const std::string& link) {
    const bool web = link.starts_with("https://") || link.starts_with("http://");
    // Spaces, control characters and DEL are refused anywhere in the link, since file names are
    // appended to it to form a request address.
    return web && link.ends_with("/") && link.size() <= longest_web_link &&
           std::none_of(link.begin(), link.end(), [](char c) { return c <= ' ' || c == 0x7f; });
}

PublisherAccount parse_account(const json& row, int number) {
    const std::string where = "account " + std::to_string(number);
    // Braced initialisers run left to right, so a row lacking both members is reported for its
    // code.
    PublisherAccount account{text_member(row, "code", where), text_member(row, "web_link", where)};
    if (!is_account_code(account.code)) {
        malformed(where + ".code", "must be 2 to 8 lower-case letters and digits");
    }
    if (!account.web_link.empty() && !is_web_link(account.web_link)) {
        malformed(where + ".web_link", "must be empty or a web address ending in \"/\"");
    }
    return account;
}

// The table keeps its full length, so a valid account number still finds a row, one with an empty
// code and an empty web link.
AdsDeployment empty_deployment(std::string problem) {
    AdsDeployment deployment;
    deployment.accounts.resize(publisher_account_count);
    deployment.problem = std::move(problem);
    return deployment;
}

}  // namespace

AdsDeployment parse_ads_deployment(const std::string& text) {
    const engine::JsonDocument parsed = engine::parse_json_document(text);
    if (!parsed.fault.empty()) malformed("the deployment", parsed.fault);
    const json& document = parsed.value;
    if (!document.is_object()) malformed("the deployment", "is not a JSON table");
    AdsDeployment deployment;
    deployment.vantix_game_id = text_member(document, "vantix_game_id", "the deployment");
    if (deployment.vantix_game_id.size() > longest_game_id) {
        malformed("vantix_game_id", "is longer than 64 characters");
    }
    const json& account = member(document, "account", "the deployment");
    // The range is checked as long long before narrowing to int: 4294967296 is refused here, while
    // a narrowing first could turn it into account 0. A number written as 5.0 is refused too,
    // being no JSON integer.
    if (!account.is_number_integer() || account.get<long long>() < 0 ||
        account.get<long long>() >= publisher_account_count) {
        malformed("account", "must be an account number from 0 to 42");
    }
    deployment.account = account.get<int>();
    const json& rows = member(document, "accounts", "the deployment");
    if (!rows.is_array() || rows.size() != publisher_account_count) {
        malformed("accounts", "must list exactly 43 accounts");
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The table's position is the account number: the row at index i is account i, and error
        // texts count from 0 in the same way.
        deployment.accounts.push_back(parse_account(rows[i], static_cast<int>(i)));
    }
    return deployment;
}

AdsDeployment read_ads_deployment(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const engine::FileContents text = engine::read_data_file(file, kit::largest_data_table);
    if (!text.bytes) return empty_deployment(name + " " + text.problem);
    try {
        return parse_ads_deployment(*text.bytes);
    } catch (const std::invalid_argument& fault) {
        return empty_deployment(name + " " + fault.what());
    }
}

// The local static is filled on the first call, so changes to the file after that are not seen
// until the process restarts.
const AdsDeployment& ads_deployment() {
    static const AdsDeployment deployment =
        read_ads_deployment(kit::data_folder() / "ads_deployment.json");
    return deployment;
}
