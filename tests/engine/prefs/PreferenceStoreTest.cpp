/*
 * Checks the preference store's contract: what is set comes back unchanged, with its type, under
 * exactly the key it was given. Most tests run twice through one parameterised fixture, once on a
 * store in memory and once on a file. They write through store_ and then read through reopened(),
 * which on a file closes the store and opens it again, so the values must have survived on disk.
 * Getter fallbacks have a table of their own, and the last tests cover what only a file has:
 * folders, the opening log line and the stored rows.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using prefs_test::error_lines;
using prefs_test::TempFolder;

enum class StoreKind { memory, file };

// The result ends the test's name, as in BothKinds/PreferenceStoreTest.IntsRoundTrip/file.
// GoogleTest accepts only letters, digits and underscores here, and the names must differ from
// each other.
std::string kind_name(const ::testing::TestParamInfo<StoreKind>& info) {
    return info.param == StoreKind::memory ? "memory" : "file";
}

// Every behaviour holds for both kinds of store; on a file store each is also checked after the
// store is closed and opened again.
class PreferenceStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store_ = open(); }

    // Both the first opening and any reopening report to the same log_, so the check in TearDown
    // covers the whole test.
    std::unique_ptr<PreferenceStore> open() {
        return GetParam() == StoreKind::memory ? PreferenceStore::open_in_memory(log_)
                                               : PreferenceStore::open_file(file_, log_);
    }

    // The store as the next run of the game sees it: for a file store, closed and reopened.
    PreferenceStore& reopened() {
        if (GetParam() == StoreKind::file) {
            // The old store has to be closed first. Assigning straight from open() would open the
            // second store while the first still had the file, and destroy the first only
            // afterwards.
            store_.reset();
            store_ = open();
        }
        // On a file this is a new object, so a reference taken before the call no longer points at
        // a live store. store_ itself can still be used afterwards.
        return *store_;
    }

    // Makes each test of this fixture also a check that its sets, reads and reopening logged no
    // error.
    void TearDown() override { EXPECT_EQ(error_lines(log_), std::vector<std::string>{}); }

    // The order of these members matters. file_ is built from folder_, and destruction runs
    // backwards: the store closes first, then the log it was opened with goes, and the folder is
    // removed last.
    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "save.db";
    Log log_;
    std::unique_ptr<PreferenceStore> store_;
};

INSTANTIATE_TEST_SUITE_P(BothKinds, PreferenceStoreTest,
                         ::testing::Values(StoreKind::memory, StoreKind::file), kind_name);

TEST_P(PreferenceStoreTest, IntsRoundTrip) {
    // Holds both ends of the int range and the values around zero, where a narrower type or a lost
    // sign would show.
    const std::vector<int> values = {0, 1, -1, 10, 999999, INT_MAX, INT_MIN};
    for (std::size_t i = 0; i < values.size(); ++i) {
        store_->set_int("int_" + std::to_string(i), values[i]);
    }
    PreferenceStore& store = reopened();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The fallback 42 is not among the values, so a lost entry cannot pass for a stored one.
        // With the default fallback, a lost "int_0" would read as 0 and look right.
        EXPECT_EQ(store.get_int("int_" + std::to_string(i), 42), values[i]) << "value " << i;
    }
}

TEST_P(PreferenceStoreTest, FloatsRoundTripBitForBit) {
    const std::vector<float> values = {0.0f,
                                       -0.0f,
                                       0.5f,
                                       0.1f,
                                       1.0f / 3.0f,
                                       133.1f,
                                       -2.5e-7f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    for (std::size_t i = 0; i < values.size(); ++i) {
        store_->set_float("float_" + std::to_string(i), values[i]);
    }
    PreferenceStore& store = reopened();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float read = store.get_float("float_" + std::to_string(i), 42.0f);
        // Compares bits because == is too lenient: 0.0f == -0.0f is true, though the sign bit
        // differs. It also catches a detour through rounded text, which could bring 0.1f or 1.0f /
        // 3.0f back as a neighbouring float.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(values[i]))
            << "value " << i << ": wrote " << values[i] << ", read " << read;
    }
}

TEST_P(PreferenceStoreTest, NanStaysNan) {
    store_->set_float("nan", std::numeric_limits<float>::quiet_NaN());
    PreferenceStore& store = reopened();
    // SQLite turns a NaN into NULL when it is bound as a double, so this value needs care on a
    // file. The key must still count as present.
    EXPECT_TRUE(store.has("nan"));
    // The fallback is an ordinary number, so a NaN here can only come from the stored entry. Its
    // exact bits are not compared, which is why NaN has a test apart from the other floats.
    EXPECT_TRUE(std::isnan(store.get_float("nan", 1.0f)));
}

TEST_P(PreferenceStoreTest, StringsRoundTripByteForByte) {
    // Quotes, semicolons and parameter marks would break or change a statement if values were
    // pasted into the SQL text. The explicit length 10 keeps the zero byte and the six letters
    // after it (3 + 1 + 6); without it the string would end at "nul".
    const std::vector<std::string> values = {
        "",
        "yes",
        "it's",
        "say \"hi\"",
        "a;b;c",
        "x'); DROP TABLE prefs; --",
        "%s %d ?1 :name @x $y",
        "Ελληνικά, العربية, 日本語, émoji 🎯",
        std::string("nul\0inside", 10),
        "\xff\xfe not utf-8",
        std::string(100000, 'z'),
    };
    for (std::size_t i = 0; i < values.size(); ++i) {
        store_->set_string("string_" + std::to_string(i), values[i]);
    }
    PreferenceStore& store = reopened();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A fallback other than "" tells a stored empty string from a missing key.
        EXPECT_EQ(store.get_string("string_" + std::to_string(i), "fallback"), values[i])
            << "value " << i;
    }
}

TEST_P(PreferenceStoreTest, KeysRoundTripByteForByte) {
    // An empty key is a key like the others. The length 7 again carries the text past its zero
    // byte (3 + 1 + 3).
    const std::vector<std::string> keys = {"",
                                           "Game Type",
                                           "level_no_1_fail_count",
                                           "it's; DROP TABLE prefs; --",
                                           "ключ ✓",
                                           std::string("nul\0key", 7)};
    // Each key holds its own index, so two keys that were mixed up would give wrong numbers and
    // not merely equal ones.
    for (std::size_t i = 0; i < keys.size(); ++i) store_->set_int(keys[i], static_cast<int>(i));
    PreferenceStore& store = reopened();
    // Two keys merged into one, or an extra entry, would change the count; the test stops here in
    // that case.
    ASSERT_EQ(store.entries().size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store.get_int(keys[i], -1), static_cast<int>(i)) << "key " << i;
    }
}

TEST_P(PreferenceStoreTest, KeysAreCaseSensitive) {
    store_->set_int("music", 1);
    store_->set_int("Music", 2);
    // The two spellings must be two entries, and a third spelling must find neither. A key column
    // that ignored case would fold them into one.
    PreferenceStore& store = reopened();
    EXPECT_EQ(store.get_int("music"), 1);
    EXPECT_EQ(store.get_int("Music"), 2);
    EXPECT_FALSE(store.has("MUSIC"));
}

// What each getter yields for a key that is missing or holds another type.
struct FallbackCase {
    const char* name;
    std::optional<PrefType> stored;  // the type the key holds; nullopt: the key is missing
};

// Uses a store in memory only and makes it inside the test, so it needs nothing from the fixture
// above.
class FallbackTest : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(FallbackTest, GettersYieldTheirFallback) {
    Log log;
    auto store = PreferenceStore::open_in_memory(log);
    // At most one of these three sets runs. An empty optional equals no type, so for "missing"
    // none does and the key stays absent.
    if (GetParam().stored == PrefType::int_value) store->set_int("key", 7);
    if (GetParam().stored == PrefType::float_value) store->set_float("key", 7.5f);
    if (GetParam().stored == PrefType::string_value) store->set_string("key", "seven");
    EXPECT_EQ(store->has("key"), GetParam().stored.has_value());

    // The getter that matches the stored type is skipped. With "holds_int" the float and string
    // getters are tried, and the 7 must not be converted to 7.0f or "7"; with "missing" all three
    // are tried.
    if (GetParam().stored != PrefType::int_value) {
        EXPECT_EQ(store->get_int("key"), 0);
        // Several fallbacks are tried so that a getter returning one fixed value could not pass.
        EXPECT_EQ(store->get_int("key", -1), -1);
        EXPECT_EQ(store->get_int("key", 100), 100);
    }
    if (GetParam().stored != PrefType::float_value) {
        EXPECT_EQ(store->get_float("key"), 0.0f);
        EXPECT_EQ(store->get_float("key", 100.0f), 100.0f);
        EXPECT_EQ(store->get_float("key", 0.5f), 0.5f);
    }
    if (GetParam().stored != PrefType::string_value) {
        EXPECT_EQ(store->get_string("key"), "");
        EXPECT_EQ(store->get_string("key", "no"), "no");
    }
}

INSTANTIATE_TEST_SUITE_P(MissingOrOtherType, FallbackTest,
                         ::testing::Values(FallbackCase{"missing", std::nullopt},
                                           FallbackCase{"holds_int", PrefType::int_value},
                                           FallbackCase{"holds_float", PrefType::float_value},
                                           FallbackCase{"holds_string", PrefType::string_value}),
                         prefs_test::case_name<FallbackCase>);

TEST_P(PreferenceStoreTest, SetReplacesTheTypeAKeyHeld) {
    store_->set_int("total_coins", 10);
    store_->set_float("total_coins", 2.5f);
    // The float took the key over completely: the earlier 10 must not remain readable as an int.
    EXPECT_EQ(store_->get_int("total_coins", -1), -1);
    EXPECT_EQ(store_->get_float("total_coins"), 2.5f);

    store_->set_string("total_coins", "lots");
    store_->set_int("Music", 1);
    store_->set_string("Music", "yes");
    // From here the same must hold after reopening, where a row left over from an earlier type
    // would come back.
    PreferenceStore& store = reopened();
    EXPECT_EQ(store.get_float("total_coins", -1.0f), -1.0f);
    EXPECT_EQ(store.get_string("total_coins"), "lots");
    EXPECT_EQ(store.get_int("Music", -1), -1);
    EXPECT_EQ(store.get_string("Music"), "yes");
    const std::vector<PrefEntry> entries = store.entries();
    // Five sets on two keys leave two entries, each with the type set last.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "Music");
    EXPECT_EQ(entries[0].type, PrefType::string_value);
    EXPECT_EQ(entries[1].key, "total_coins");
    EXPECT_EQ(entries[1].type, PrefType::string_value);
}

TEST_P(PreferenceStoreTest, OverwriteKeepsTheLastValue) {
    for (int coins = 0; coins <= 100; ++coins) store_->set_int("total_coins", coins);
    EXPECT_EQ(reopened().get_int("total_coins"), 100);
    // reopened() has already replaced store_, so this counts what was loaded: 101 sets of one key
    // left a single entry.
    EXPECT_EQ(store_->entries().size(), 1u);
}

TEST_P(PreferenceStoreTest, EntriesAreSortedByKeyBytes) {
    // Byte order: digits, then upper case, then '_', then lower case, then anything past ASCII.
    for (const char* key : {"weapon_sel_1", "\xc3\xa9t\xc3\xa9", "Music", "_x", "12weapon",
                            "4weapon", "Sound", "air_strike_count", "Zed"}) {
        // The keys go in out of order, so the sorting cannot come from the order of insertion.
        store_->set_int(key, 1);
    }
    // Keys of other types are mixed in, since the entries form one sorted list and are not grouped
    // by type.
    store_->set_float("music_value", 0.5f);
    store_->set_string("which_country", "");
    std::vector<std::string> keys;
    for (const PrefEntry& entry : reopened().entries()) keys.push_back(entry.key);
    // The last key starts with byte 0xC3, which is 195 unsigned but -61 as a signed char.
    // Comparing signed chars would put it first instead of last.
    EXPECT_EQ(keys, (std::vector<std::string>{"12weapon", "4weapon", "Music", "Sound", "Zed", "_x",
                                              "air_strike_count", "music_value", "weapon_sel_1",
                                              "which_country", "\xc3\xa9t\xc3\xa9"}));
}

TEST_P(PreferenceStoreTest, EntriesCarryTypeAndValue) {
    store_->set_int("total_coins", 10);
    store_->set_float("PlayerArmour", 110.0f);
    store_->set_string("Sound", "no");
    const std::vector<PrefEntry> entries = reopened().entries();
    ASSERT_EQ(entries.size(), 3u);
    // The order follows the keys ('P', 'S', 't') and not the order of the sets above. For each
    // entry only the value field that matches its type is checked.
    EXPECT_EQ(entries[0].key, "PlayerArmour");
    EXPECT_EQ(entries[0].type, PrefType::float_value);
    EXPECT_EQ(entries[0].float_value, 110.0f);
    EXPECT_EQ(entries[1].key, "Sound");
    EXPECT_EQ(entries[1].type, PrefType::string_value);
    EXPECT_EQ(entries[1].string_value, "no");
    EXPECT_EQ(entries[2].key, "total_coins");
    EXPECT_EQ(entries[2].type, PrefType::int_value);
    EXPECT_EQ(entries[2].int_value, 10);
}

TEST_P(PreferenceStoreTest, ClearEmptiesTheStore) {
    store_->set_int("total_coins", 10);
    store_->set_float("music_value", 0.5f);
    store_->set_string("Music", "yes");
    store_->clear();
    // Checked before reopening as well as after: first what the open store answers, then that the
    // rows have gone from the file too.
    EXPECT_TRUE(store_->entries().empty());
    EXPECT_FALSE(store_->has("total_coins"));
    EXPECT_TRUE(reopened().entries().empty());

    // A cleared store must go on taking writes, and the old entries must not return beside the new
    // one.
    store_->set_int("levels_unlocked", 1);
    PreferenceStore& store = reopened();
    EXPECT_EQ(store.get_int("levels_unlocked"), 1);
    EXPECT_EQ(store.entries().size(), 1u);
}

TEST_P(PreferenceStoreTest, NewStoreIsEmpty) {
    EXPECT_TRUE(store_->entries().empty());
    EXPECT_FALSE(store_->has("PlayerConsent"));
}

TEST_P(PreferenceStoreTest, LocationNamesTheFileOrMemory) {
    // ":memory:" is also SQLite's own name for a database that has no file.
    EXPECT_EQ(store_->location(), GetParam() == StoreKind::memory ? ":memory:" : file_.string());
}

TEST(PreferenceStoreFileTest, CreatesMissingFolders) {
    TempFolder folder;
    Log log;
    // None of the three folders exists yet, so the store has to create the whole chain before
    // SQLite can create the file.
    const auto file = folder / "a" / "b" / "tamberlo" / "save.db";
    auto store = PreferenceStore::open_file(file, log);
    store->set_int("tut", 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(store->location(), file.string());
    EXPECT_EQ(error_lines(log), std::vector<std::string>{});
}

TEST(PreferenceStoreFileTest, OpeningLogsTheFileAndItsEntryCount) {
    TempFolder folder;
    Log log;
    const auto file = folder / "save.db";
    {
        // The inner scope closes this store before the file is opened again below.
        auto store = PreferenceStore::open_file(file, log);
        store->set_int("a", 1);
        store->set_int("b", 2);
    }
    // Drops the lines of the first opening, so the line looked for can only come from the second,
    // which finds the two entries already in the file.
    log.clear();
    auto store = PreferenceStore::open_file(file, log);
    EXPECT_TRUE(log.contains("preference store: opened " + file.string() + " with 2 entries"));
}

// The stored format is the save file's contract: the type goes with each value, and each value
// keeps SQLite's matching storage class (floats as REAL).
TEST(PreferenceStoreFileTest, StoresTheTypeWithEachValue) {
    TempFolder folder;
    Log log;
    const auto file = folder / "save.db";
    {
        auto store = PreferenceStore::open_file(file, log);
        store->set_int("coins", 10);
        store->set_float("volume", 0.5f);
        // The telling cases are 6.0f and "12". In a column with integer affinity SQLite would
        // store them as the integers 6 and 12, and the storage class would no longer match the
        // type.
        store->set_float("whole", 6.0f);
        store->set_string("Music", "yes");
        store->set_string("digits", "12");
    }
    // Reads the rows with plain SQLite after the store has closed, so the check does not depend on
    // the store's own way of reading them.
    EXPECT_EQ(
        prefs_test::stored_rows(file),
        (std::vector<std::string>{"Music|string|text", "coins|int|integer", "digits|string|text",
                                  "volume|float|real", "whole|float|real"}));
}

}  // namespace
}  // namespace engine
