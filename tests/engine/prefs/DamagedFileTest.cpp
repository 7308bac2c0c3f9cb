/*
 * Opens preference stores on saves that are damaged, frozen, locked or of the wrong shape, and
 * checks what the store serves, what it logs and what is left on disk. The tests prepare a
 * temporary folder with raw bytes, SQL or the store itself, call PreferenceStore::open_file with a
 * Log, and then compare entries, error lines and files. Where the file is read back or opened
 * again, the first store is closed beforehand, so the second look sees what really reached the
 * disk. The table-driven suites carry their damage as a function or as a piece of SQL, and a guard
 * object freezes a path for the length of a scope.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using prefs_test::error_lines;
using prefs_test::error_with;
using prefs_test::files_starting_with;
using prefs_test::read_bytes;
using prefs_test::run_sql;
using prefs_test::TempFolder;
using prefs_test::write_bytes;

// For tests that build a store file by SQL and expect the store to accept it. The value column has
// no declared type, so SQLite converts nothing and keeps each value in the storage class it was
// inserted with.
constexpr const char* kOurTable =
    "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, type TEXT NOT NULL, value)";

// A healthy store file with a few entries, written by the store itself.
void make_healthy_store(const std::filesystem::path& file, int entry_count = 3) {
    // Declared before the store, so it outlives it. The store closes when the function returns,
    // which leaves the file free for the caller to damage or freeze. With entry_count 5 the keys
    // run from key_0 to key_4, each holding its own number.
    Log log;
    auto store = PreferenceStore::open_file(file, log);
    for (int i = 0; i < entry_count; ++i) store->set_int("key_" + std::to_string(i), i);
}

// Overwrites bytes of a file in place, keeping its size.
void overwrite(const std::filesystem::path& file, std::size_t offset, const std::string& bytes) {
    std::string content = read_bytes(file);
    // The range must lie inside the file: an offset past the end makes replace() throw, and a
    // range that runs over the end would lengthen the content.
    content.replace(offset, bytes.size(), bytes);
    write_bytes(file, content);
}

struct DamageCase {
    const char* name;
    // Gets the path of a save that does not exist yet and has to create it, with any companions
    // the case needs.
    std::function<void(const std::filesystem::path&)> damage;
    const char* reason;  // part of the error line
};

class DamagedFileTest : public ::testing::TestWithParam<DamageCase> {
protected:
    // Must stay above file_: members are initialised in the order of their declaration, and file_
    // is built from this folder.
    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "save.db";
    Log log_;
};

// Files with nothing of ours to read in them (the damage table covers damage to our own).
TEST_P(DamagedFileTest, IsMovedAsideAndAFreshStoreIsUsed) {
    GetParam().damage(file_);
    // Filled before the store is opened, because opening may move or change these files. A
    // companion that is not there gets no entry, so the loop below asks only for files that
    // existed.
    std::map<std::string, std::string> before;  // companion suffix -> content
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const auto path = std::filesystem::path(file_.string() + suffix);
        if (std::filesystem::exists(path)) before[suffix] = read_bytes(path);
    }

    auto store = PreferenceStore::open_file(file_, log_);

    // Moved aside whole, under a name that says so; nothing of it is lost. (The -shm file is
    // SQLite's index of the log, which it rebuilds on reading; only its presence matters. A file
    // in WAL mode may also gain an empty log and index on being read, which move with it.)
    const auto moved = files_starting_with(folder_.path(), "save.db.damaged-");
    ASSERT_GE(moved.size(), before.size());
    // Taken as the new name of the main file, so the list has to put the shortest name first:
    // companions have the same name with a suffix added. The check above makes front() valid,
    // since the damage function has created at least the save.
    const std::string moved_name = moved.front().string();
    for (const auto& [suffix, content] : before) {
        ASSERT_TRUE(std::filesystem::exists(moved_name + suffix)) << "companion " << suffix;
        if (suffix != "-shm") {
            // Compared inside EXPECT_TRUE, so that a failure does not print thousands of garbage
            // bytes.
            EXPECT_TRUE(read_bytes(moved_name + suffix) == content) << "companion " << suffix;
        }
    }
    // Only the length can be compared, as the stamp depends on when the test runs. An equal length
    // also shows that the first name carries no companion suffix.
    EXPECT_EQ(moved.front().filename().string().size(),
              std::string("save.db.damaged-20261223-090102").size());

    // The error line says what happened and where the file went.
    const std::vector<std::string> errors = error_lines(log_);
    ASSERT_EQ(errors.size(), 1u);
    // Matters for the table written over several lines: its SQL is quoted in the message, and each
    // line break must come out as a space. A break followed by two spaces of indent therefore
    // appears as three spaces in the expected reason.
    EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(file_.string() + " is damaged"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("moved it to " + moved_name +
                             " and started a fresh store (nothing in it could be read and there "
                             "is no last good copy)"),
              std::string::npos)
        << errors[0];

    // The fresh store is empty, saves, and is found again on the next start.
    EXPECT_EQ(store->location(), file_.string());
    EXPECT_TRUE(store->entries().empty());
    store->set_int("total_coins", 10);
    // Closes the first store before the file is opened again, so the 10 read next comes from the
    // disk and not from memory.
    store.reset();
    Log next_log;
    store = PreferenceStore::open_file(file_, next_log);
    EXPECT_EQ(store->get_int("total_coins"), 10);
    EXPECT_EQ(error_lines(next_log), std::vector<std::string>{});
}

// The bytes depend only on their position, starting 7, 138, 18, so a test can call this again with
// the same size to get the content it expects. A shorter result is the beginning of a longer one.
std::string garbage(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>((i * 131 + 7) % 251));
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTest,
    ::testing::Values(
        DamageCase{"garbage_bytes", [](const auto& file) { write_bytes(file, garbage(10000)); },
                   "file is not a database"},
        DamageCase{"garbage_with_companions",
                   [](const auto& file) {
                       // The save itself is garbage too, yet the expected reason is the one about
                       // the log.
                       write_bytes(file, garbage(4096));
                       // At 29 bytes this is shorter than the 32-byte header of a SQLite
                       // write-ahead log, so it cannot hold even one frame.
                       write_bytes(file.string() + "-wal", "stale log of the damaged file");
                       write_bytes(file.string() + "-shm", garbage(64));
                   },
                   "its write-ahead log is damaged"},
        DamageCase{"short_text_file",
                   [](const auto& file) { write_bytes(file, "total_coins=10\n"); },
                   "file is not a database"},
        DamageCase{"table_missing_a_column",
                   [](const auto& file) {
                       // From here on the files are valid databases, and it is the definition of
                       // prefs alone that makes the store refuse them.
                       run_sql(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)");
                   },
                   "its prefs table has another shape: CREATE TABLE prefs (key TEXT PRIMARY KEY, "
                   "value)"},
        DamageCase{"table_with_other_names",
                   [](const auto& file) {
                       // The table has a row, but under other column names, so it counts as
                       // nothing readable and the fresh store must still be empty.
                       run_sql(file,
                               "CREATE TABLE prefs (name TEXT, kind TEXT, data BLOB);"
                               "INSERT INTO prefs VALUES ('a', 'int', 1)");
                   },
                   "another shape"},
        DamageCase{"value_column_with_affinity",
                   [](const auto& file) {
                       // REAL affinity makes SQLite store an inserted integer as a floating-point
                       // number, so an entry tagged int would no longer hold an integer.
                       run_sql(file,
                               "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, "
                               "type TEXT NOT NULL, value REAL)");
                   },
                   "another shape"},
        DamageCase{"keys_without_case",
                   [](const auto& file) {
                       // With NOCASE as the collation of the primary key, two keys that differ
                       // only in case, such as Music and music, could not both be stored.
                       run_sql(file,
                               "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY COLLATE "
                               "NOCASE, type TEXT NOT NULL, value)");
                   },
                   "another shape"},
        DamageCase{"table_in_capitals_over_lines",
                   [](const auto& file) {
                       // SQLite matches table names without regard to case, so this table answers
                       // to the name prefs although its definition is spelled in capitals.
                       run_sql(file, "CREATE TABLE PREFS (\n  key TEXT PRIMARY KEY,\n  value\n)");
                   },
                   "another shape: CREATE TABLE PREFS (   key TEXT PRIMARY KEY,   value )"},
        DamageCase{"prefs_is_a_view",
                   [](const auto& file) {
                       // A SELECT of key, type and value would succeed on this view, so reading
                       // the columns is not enough to tell it from the table; the message has to
                       // call it a view.
                       run_sql(file,
                               "CREATE VIEW prefs AS SELECT 'a' AS key, 'int' AS type, "
                               "1 AS value");
                   },
                   "its prefs view has another shape"}),
    prefs_test::case_name<DamageCase>);

// The save and its last good copy are both damaged (or the save is gone): the line says that the
// copy is damaged, not that there is none, and the copy is moved aside like the save, so that
// the new copy does not write over what is left in it.
TEST(DamagedFileEdgeTest, ADamagedLastGoodCopyIsNamedAndMovedAside) {
    // Each summary ends just before the path of the moved copy, so the test can append that path
    // and search for both as one piece.
    const struct {
        const char* name;
        bool save_gone;
        const char* summary;
    } cases[] = {
        {"save_damaged", false,
         "started a fresh store (nothing in it could be read and the last good copy is damaged "
         "as well (file is not a database)); moved the damaged last good copy to "},
        {"save_gone", true,
         " is missing; started a fresh store (the last good copy is damaged (file is not a "
         "database)); moved the damaged last good copy to "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "save.db";
        const auto copy = folder / "save.db.last-good";
        write_bytes(copy, garbage(8192));
        // The save and the copy differ in size, so the comparison with garbage(8192) below proves
        // that the file moved under the copy's name is the copy and not the save.
        if (!c.save_gone) write_bytes(file, garbage(10000));

        Log log;
        auto store = PreferenceStore::open_file(file, log);
        // Lets the store finish what it does in the background before the folder is listed;
        // otherwise the test could look at a half-done state.
        store->wait_for_background_work();
        const auto moved = files_starting_with(folder.path(), "save.db.last-good.damaged-");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_TRUE(read_bytes(moved[0]) == garbage(8192));
        const std::vector<std::string> errors = error_lines(log);
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(c.summary + moved[0].string()), std::string::npos) << errors[0];
        EXPECT_EQ(errors[0].find("there is no last good copy"), std::string::npos) << errors[0];
        EXPECT_EQ(store->location(), file.string());
    }
}

TEST(DamagedFileEdgeTest, EachDamageGetsANameOfItsOwn) {
    TempFolder folder;
    const auto file = folder / "save.db";
    Log log;
    // The rounds can all fall within one second, the finest part of the stamp in the name, so the
    // stamp alone would not keep the three files apart. Each round's store closes at the end of
    // its round, before the next one writes over the save.
    for (int round = 0; round < 3; ++round) {
        write_bytes(file, "damaged " + std::to_string(round) + garbage(1000));
        auto store = PreferenceStore::open_file(file, log);
    }
    const auto moved = files_starting_with(folder.path(), "save.db.damaged-");
    ASSERT_EQ(moved.size(), 3u);
    std::vector<std::string> firsts;
    for (const auto& path : moved) firsts.push_back(read_bytes(path).substr(0, 8));
    std::sort(firsts.begin(), firsts.end());
    EXPECT_EQ(firsts, (std::vector<std::string>{"damaged ", "damaged ", "damaged "}));
    // The log is shared by the rounds and gathers one line from each.
    EXPECT_EQ(error_lines(log).size(), 3u);
}

// Makes a folder's entries (or a file) unchangeable, even for root, while it lives (ext4 and
// most Linux file systems); a stand-in for a save the game may read but not change.
class FrozenPath {
public:
    explicit FrozenPath(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY)) {
        int flags = 0;
        // The present flags are read first so that setting the new one keeps the others. A failure
        // at any step leaves frozen_ false: the path may not open, the file system may have no
        // such flags, or the process may lack the right to set this one.
        if (fd_ < 0 || ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return;
        flags |= FS_IMMUTABLE_FL;
        frozen_ = ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    // Objects are destroyed in reverse order, so a guard declared after its TempFolder makes the
    // path changeable again before the folder object goes.
    ~FrozenPath() {
        int flags = 0;
        // Reads the flags anew and clears one bit, and only if the constructor set it.
        if (frozen_ && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time and could thaw the path while the other
    // guard still counts on it.
    FrozenPath(const FrozenPath&) = delete;
    FrozenPath& operator=(const FrozenPath&) = delete;
    // Tests must ask this before relying on the freeze, and skip themselves when it is false.
    bool frozen() const { return frozen_; }

private:
    int fd_;
    bool frozen_ = false;
};

// A save in a folder this run may not change is played on read-only: never as a fresh install,
// and never moved or written.
TEST(DamagedFileEdgeTest, ASaveThatMayNotBeChangedIsPlayedReadOnly) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "whole");
        TempFolder folder;
        const auto file = folder / "save.db";
        make_healthy_store(file, 5);
        // Wipes the 100-byte header of the SQLite file and leaves the rest of its pages, so all
        // five entries are still expected from the damaged save.
        if (damaged) overwrite(file, 0, std::string(100, '\0'));
        const std::string content = read_bytes(file);
        // The flag sits on the folder: nothing in it can be created, renamed or removed, but the
        // bytes of save.db are not covered by it. That is why the content is compared at the end.
        FrozenPath frozen(folder.path());
        // Skipping leaves the whole test, so when the first round cannot freeze its folder the
        // damaged round does not run either.
        if (!frozen.frozen()) GTEST_SKIP() << "cannot make a folder immutable here";

        Log log;
        auto store = PreferenceStore::open_file(file, log);
        EXPECT_EQ(store->mode(), SaveMode::read_only);
        EXPECT_EQ(store->warning(), "progress will not be saved: the save is read-only");
        EXPECT_EQ(store->entries().size(), 5u);
        EXPECT_EQ(store->get_int("key_4"), 4);
        // The setter reports failure, yet the new value is kept for the run: get_int below returns
        // 10 although the file never receives it.
        EXPECT_FALSE(store->set_int("total_coins", 10));
        EXPECT_EQ(store->last_failure(), "the save is read-only");
        EXPECT_EQ(store->get_int("total_coins"), 10);
        const std::vector<std::string> errors = error_lines(log);
        ASSERT_EQ(errors.size(), 1u);
        // The whole line is compared, and it is the same for both rounds. The count is that of the
        // entries read at the start, 5, without the one set above.
        EXPECT_EQ(errors[0], "preference store: " + file.string() +
                                 " is read-only (its folder cannot be written to); playing on "
                                 "the 5 entries read from it, but nothing this run changes will "
                                 "be kept");
        // Closed first, so that the comparison also covers anything written on closing.
        store.reset();
        EXPECT_TRUE(read_bytes(file) == content);
        EXPECT_TRUE(files_starting_with(folder.path(), "save.db.damaged-").empty());
    }
}

// A damaged save whose log cannot be moved with it stays where it is, whole; the run plays on
// what could be read and saves nothing.
TEST(DamagedFileEdgeTest, ASaveThatCannotBeMovedAsideIsLeftAsItIs) {
    TempFolder folder;
    const auto file = folder / "save.db";
    make_healthy_store(file, 3);
    write_bytes(file.string() + "-wal", "a log that is no log and will not move");
    // Only the log is frozen. Linux refuses to rename an immutable file, while save.db could still
    // be moved by itself, so the checks at the end show that the save does not go without its log.
    FrozenPath frozen(file.string() + "-wal");
    if (!frozen.frozen()) GTEST_SKIP() << "cannot make a file immutable here";
    const std::string content = read_bytes(file);

    Log log;
    auto store = PreferenceStore::open_file(file, log);
    EXPECT_EQ(store->mode(), SaveMode::in_memory);
    EXPECT_EQ(store->warning(), "progress will not be saved: the save is damaged");
    // The entry comes from the main file, which is whole; the log beside it is what counts as
    // damaged here.
    EXPECT_EQ(store->get_int("key_2"), 2);
    const std::vector<std::string> errors = error_lines(log);
    ASSERT_EQ(errors.size(), 1u);
    // The search text ends at the colon, which leaves the cause given after it open.
    EXPECT_NE(errors[0].find(file.string() +
                             " is damaged (its write-ahead log is damaged) and cannot be moved "
                             "aside (could not move " +
                             file.string() + "-wal: "),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("using an in-memory store, nothing will be saved"), std::string::npos)
        << errors[0];
    EXPECT_TRUE(read_bytes(file) == content);
    EXPECT_TRUE(files_starting_with(folder.path(), "save.db.damaged-").empty());
}

// SQLite takes a file of zero bytes for a valid database without tables, so the store can fill it
// in place and has nothing to report or move.
TEST(DamagedFileEdgeTest, EmptyFileIsAFreshStoreNotDamage) {
    TempFolder folder;
    const auto file = folder / "save.db";
    write_bytes(file, "");
    Log log;
    auto store = PreferenceStore::open_file(file, log);
    store->set_int("tut", 0);
    EXPECT_EQ(error_lines(log), std::vector<std::string>{});
    EXPECT_TRUE(files_starting_with(folder.path(), "save.db.damaged-").empty());
    EXPECT_EQ(store->location(), file.string());
}

// A valid store in which one row cannot be read: the row is skipped with an error line, and
// every other entry is kept.
struct BadRowCase {
    const char* name;
    const char* row;     // the values of one row: key, type, value
    const char* reason;  // the end of the error line
    // Decides whether setting the key bad can replace the row, and with it whether the next start
    // logs no error line or one.
    bool key_is_text = true;
};

class BadRowTest : public ::testing::TestWithParam<BadRowCase> {};

TEST_P(BadRowTest, IsSkippedAndEveryOtherEntryKept) {
    TempFolder folder;
    const auto file = folder / "save.db";
    {
        // The inner scope closes this store, so the bad row is added to a file that no store has
        // open.
        Log log;
        auto store = PreferenceStore::open_file(file, log);
        store->set_int("total_coins", 10);
        store->set_float("music_value", 0.5f);
        store->set_string("Music", "yes");
    }
    // The row is pasted in as SQL text, so the way a literal is written picks its storage class:
    // '12' is text, 1.5 a real and x'00ff' a blob. If the insert failed there would be no bad row
    // to skip, so the test stops here.
    ASSERT_TRUE(run_sql(file, std::string("INSERT INTO prefs VALUES (") + GetParam().row + ")"));

    Log log;
    auto store = PreferenceStore::open_file(file, log);
    EXPECT_EQ(store->entries().size(), 3u);
    EXPECT_EQ(store->get_int("total_coins"), 10);
    EXPECT_EQ(store->get_float("music_value"), 0.5f);
    EXPECT_EQ(store->get_string("Music"), "yes");
    EXPECT_FALSE(store->has("bad"));
    const std::vector<std::string> errors = error_lines(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].find("preference store: skipped "), 0u) << errors[0];
    EXPECT_NE(errors[0].find(" in " + file.string() + ": " + GetParam().reason), std::string::npos)
        << errors[0];
    EXPECT_TRUE(files_starting_with(folder.path(), "save.db.damaged-").empty());

    // Setting the key again replaces the bad row for good; a row whose key is not text is no
    // key the game can name, so it stays as it is, and is skipped again on every start.
    store->set_int("bad", 5);
    store.reset();
    Log next_log;
    store = PreferenceStore::open_file(file, next_log);
    EXPECT_EQ(store->get_int("bad"), 5);
    // Four in every case: the three good entries and bad, whether it replaced the row or was added
    // beside the one whose key is not text.
    EXPECT_EQ(store->entries().size(), 4u);
    EXPECT_EQ(error_lines(next_log).size(), GetParam().key_is_text ? 0u : 1u);
}

// The store is strict in both directions: tags must match in case, and a value is not converted,
// so the integer 3 is refused as a float. 4294967296 is 2 to the power 32 and would become 0 if it
// were cut to 32 bits; 1e300 is far above the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRowTest,
    ::testing::Values(
        BadRowCase{"unknown_type_tag", "'bad', 'bool', 1", "unknown type tag 'bool'"},
        BadRowCase{"type_tag_in_other_case", "'bad', 'INT', 1", "unknown type tag 'INT'"},
        BadRowCase{"int_stored_as_text", "'bad', 'int', '12'", "type int but value is a text"},
        BadRowCase{"int_stored_as_real", "'bad', 'int', 1.5", "type int but value is a real"},
        BadRowCase{"int_out_of_range", "'bad', 'int', 4294967296",
                   "int value 4294967296 is out of range"},
        BadRowCase{"int_null", "'bad', 'int', NULL", "type int but value is null"},
        BadRowCase{"float_stored_as_text", "'bad', 'float', 'x'", "type float but value is a text"},
        BadRowCase{"float_stored_as_integer", "'bad', 'float', 3",
                   "type float but value is an integer"},
        BadRowCase{"float_out_of_range", "'bad', 'float', 1e300", "float value is out of range"},
        BadRowCase{"string_stored_as_blob", "'bad', 'string', x'00ff'",
                   "type string but value is a blob"},
        BadRowCase{"string_stored_as_integer", "'bad', 'string', 5",
                   "type string but value is an integer"},
        BadRowCase{"key_not_text", "x'626164', 'int', 1", "its key is not text", false}),
    prefs_test::case_name<BadRowCase>);

TEST(BadRowTest, SeveralBadRowsEachGetALine) {
    TempFolder folder;
    const auto file = folder / "save.db";
    // Of the five rows, b has an unknown tag and d holds an integer under the tag string. That
    // leaves three entries and two error lines, one for each bad row.
    ASSERT_TRUE(
        run_sql(file, std::string(kOurTable) +
                          "; INSERT INTO prefs VALUES ('a', 'int', 1), ('b', 'bool', 1), "
                          "('c', 'float', 0.25), ('d', 'string', 7), ('e', 'string', 'e')"));
    Log log;
    auto store = PreferenceStore::open_file(file, log);
    EXPECT_EQ(store->entries().size(), 3u);
    EXPECT_EQ(store->get_int("a"), 1);
    EXPECT_EQ(store->get_float("c"), 0.25f);
    EXPECT_EQ(store->get_string("e"), "e");
    EXPECT_EQ(error_lines(log).size(), 2u);
    EXPECT_NE(error_with(log, {"'b'", "unknown type tag"}), "");
    EXPECT_NE(error_with(log, {"'d'", "type string but value is an integer"}), "");
}

// A path that cannot be opened at all is left as it is; the game runs on an in-memory store.
struct UnreadableCase {
    const char* name;
    // Builds the obstacle inside the folder and returns the path to open, which need not lie
    // directly in that folder.
    std::function<std::filesystem::path(const TempFolder&)> make;
    const char* reason;
};

class UnreadablePathTest : public ::testing::TestWithParam<UnreadableCase> {};

// The bytes of every plain file in the folder and below it, by path.
std::map<std::filesystem::path, std::string> plain_files(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        // is_regular_file() follows a link to its target, so links are ruled out separately. The
        // link to /dev/zero already fails the first test, which matters because reading that
        // device would never end.
        if (item.is_regular_file() && !item.is_symlink()) files[item.path()] = read_bytes(item);
    }
    return files;
}

TEST_P(UnreadablePathTest, GivesAnInMemoryStoreAndLeavesThePathAlone) {
    TempFolder folder;
    const auto path = GetParam().make(folder);
    // Taken after the obstacle is built and before the store is opened, so any difference later is
    // the store's doing.
    const auto files_before = plain_files(folder.path());
    Log log;
    auto store = PreferenceStore::open_file(path, log);

    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->location(), ":memory:");
    store->set_int("total_coins", 10);
    EXPECT_EQ(store->get_int("total_coins"), 10);
    const std::vector<std::string> errors = error_lines(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("using an in-memory store, nothing will be saved"), std::string::npos)
        << errors[0];
    store.reset();
    // Paths are compared as well as bytes, so a file that was added, moved or removed is noticed
    // too. Folders and links are not in the map.
    EXPECT_EQ(plain_files(folder.path()), files_before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadablePathTest,
    ::testing::Values(UnreadableCase{"path_is_a_folder",
                                     [](const TempFolder& folder) {
                                         std::filesystem::create_directories(folder / "save.db");
                                         return folder / "save.db";
                                     },
                                     "cannot open"},
                      UnreadableCase{"path_is_a_folder_beside_a_last_good_copy",
                                     [](const TempFolder& folder) {
                                         // The copy is a plain file, so the comparison at the end
                                         // of the test also proves that it was neither changed nor
                                         // moved.
                                         write_bytes(folder / "save.db.last-good", "a copy");
                                         std::filesystem::create_directories(folder / "save.db");
                                         return folder / "save.db";
                                     },
                                     "it is a folder"},
                      UnreadableCase{"log_is_a_folder",
                                     [](const TempFolder& folder) {
                                         make_healthy_store(folder / "save.db");
                                         // The name of the log must be free at this point. The
                                         // healthy store has been closed by then, as
                                         // make_healthy_store keeps it only until it returns.
                                         std::filesystem::create_directories(folder /
                                                                             "save.db-wal");
                                         return folder / "save.db";
                                     },
                                     "save.db-wal is a folder"},
                      UnreadableCase{"log_is_a_device",
                                     [](const TempFolder& folder) {
                                         make_healthy_store(folder / "save.db");
                                         // The device yields zero bytes without end, so the store
                                         // has to refuse it by its kind; trying to read it whole
                                         // as a log would never finish.
                                         std::filesystem::create_symlink("/dev/zero",
                                                                         folder / "save.db-wal");
                                         return folder / "save.db";
                                     },
                                     "save.db-wal is not a regular file"},
                      UnreadableCase{"parent_is_a_file",
                                     [](const TempFolder& folder) {
                                         // The save would have to lie below a plain file, so its
                                         // folder cannot be created, and that file must keep its
                                         // bytes.
                                         write_bytes(folder / "tamberlo", "not a folder");
                                         return folder / "tamberlo" / "save.db";
                                     },
                                     "cannot create the folder"}),
    prefs_test::case_name<UnreadableCase>);

TEST(UnreadablePathTest, FolderAtThePathIsKept) {
    TempFolder folder;
    // The table above compares plain files only, so a folder inside the folder needs this check of
    // its own.
    std::filesystem::create_directories(folder / "save.db" / "inside");
    Log log;
    auto store = PreferenceStore::open_file(folder / "save.db", log);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "save.db" / "inside"));
}

// A file that another program holds locked is healthy: it must not be taken for damage.
TEST(UnreadablePathTest, LockedFileIsNotMovedAside) {
    TempFolder folder;
    const auto file = folder / "save.db";
    ASSERT_TRUE(
        run_sql(file, std::string(kOurTable) + "; INSERT INTO prefs VALUES ('a', 'int', 1)"));
    const std::string content = read_bytes(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The file was made by plain SQL and not by the store. In SQLite's rollback-journal mode an
    // exclusive transaction shuts out readers as well as writers, so the store cannot read a
    // single entry.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    Log log;
    auto store = PreferenceStore::open_file(file, log);
    // The lock is held until open_file has returned, so the store must give up waiting by itself;
    // with the lock released earlier it could have opened the file after all.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(store->location(), ":memory:");
    EXPECT_NE(error_with(log, {"cannot open " + file.string(), "database is locked"}), "")
        << testing::PrintToString(error_lines(log));
    EXPECT_TRUE(files_starting_with(folder.path(), "save.db.damaged-").empty());
    EXPECT_EQ(read_bytes(file), content);
    Log next_log;
    // With the lock gone the same file opens normally and still has its entry, which shows that
    // the in-memory run left the save usable.
    EXPECT_EQ(PreferenceStore::open_file(file, next_log)->get_int("a"), 1);
}

}  // namespace
}  // namespace engine
