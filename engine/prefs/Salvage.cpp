#include "engine/prefs/Salvage.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "engine/prefs/PlainFile.h"
#include "engine/prefs/PrefsTable.h"
#include "engine/prefs/Sqlite.h"

namespace engine {
namespace {

constexpr std::size_t header_size = 100;
constexpr std::string_view header_magic{"SQLite format 3\0", 16};
constexpr std::uint32_t wal_magic = 0x377f0682;
// Page sizes SQLite can use, the usual one first.
constexpr std::array<std::uint32_t, 8> page_sizes = {4096,  1024,  2048,  8192,
                                                     16384, 32768, 65536, 512};
// How far past the highest row number known the reading looks for rows behind a damaged page.
constexpr sqlite3_int64 rows_looked_past = 4096;

// The table's own columns first, as the row reader expects them, then the row number.
constexpr const char* rows_from_sql =
    "SELECT key, type, value, rowid FROM prefs NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid";
constexpr const char* index_sql =
    "SELECT rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key";

// A folder of its own for the copies read, removed with its holder.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tamberlo-salvage-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void write_file(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path with_suffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

void put_big_endian(std::string& bytes, std::size_t at, std::uint32_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        bytes[at + width - 1 - i] = static_cast<char>(value & 0xff);
        value >>= 8;
    }
}

// The page size the write-ahead log was written with, when it has a sound header.
std::optional<std::uint32_t> log_page_size(const std::string& log) {
    if (log.size() < 32 || (big_endian(log, 0) & ~1u) != wal_magic) return std::nullopt;
    const std::uint32_t size = big_endian(log, 8);
    if (std::find(page_sizes.begin(), page_sizes.end(), size) == page_sizes.end()) {
        return std::nullopt;
    }
    return size;
}

// The page size the file's own header gives, when the header still says it is SQLite's.
std::optional<std::uint32_t> header_page_size(const std::string& file) {
    if (file.size() < header_size || file.compare(0, header_magic.size(), header_magic) != 0) {
        return std::nullopt;
    }
    const std::uint32_t field = (big_endian(file, 16) >> 16) & 0xffff;
    const std::uint32_t size = field == 1 ? 65536 : field;
    if (std::find(page_sizes.begin(), page_sizes.end(), size) == page_sizes.end()) {
        return std::nullopt;
    }
    return size;
}

// A sound SQLite header for the file's pages, as SQLite writes one for a new file: the pages are
// all in use, the text is UTF-8 and the file keeps its log when it has one.
std::string with_sound_header(std::string file, std::uint32_t page_size, bool has_log) {
    if (file.size() < page_size) file.resize(page_size, '\0');
    std::string header(header_size, '\0');
    header.replace(0, header_magic.size(), header_magic);
    put_big_endian(header, 16, page_size == 65536 ? 1 : page_size, 2);
    header[18] = header[19] = has_log ? 2 : 1;  // write and read versions: 2 keeps a log
    header[21] = 64;                            // payload fractions, fixed by the format
    header[22] = 32;
    header[23] = 32;
    put_big_endian(header, 24, 1, 4);  // change counter, the same as "valid for" below
    put_big_endian(header, 28, static_cast<std::uint32_t>(file.size() / page_size), 4);
    put_big_endian(header, 44, 4, 4);  // schema format
    put_big_endian(header, 56, 1, 4);  // UTF-8
    put_big_endian(header, 92, 1, 4);  // the page count above holds
    put_big_endian(header, 96, SQLITE_VERSION_NUMBER, 4);
    file.replace(0, header_size, header);
    return file;
}

// What one reading of a copy found.
struct Reading {
    std::map<sqlite3_int64, PrefEntry> rows;  // by row number
    std::set<sqlite3_int64> indexed;          // the row numbers the key index holds
    bool met_damage = false;
    std::string problem;

    bool complete() const {
        return !met_damage && std::all_of(indexed.begin(), indexed.end(),
                                          [this](auto rowid) { return rows.contains(rowid); });
    }
    bool better_than(const Reading& other) const {
        if (complete() != other.complete()) return complete();
        return rows.size() > other.rows.size();
    }
};

void note_damage(sqlite3* db, Reading& reading) {
    if (!reading.met_damage) reading.problem = sqlite::one_line(sqlite3_errmsg(db));
    reading.met_damage = true;
}

// The index names every row by key; its row numbers tell how far rows may lie behind damage.
void read_index(sqlite3* db, Reading& reading) {
    sqlite::Statement index;
    if (sqlite::prepare(db, index_sql, index)) return;  // the rows can be read without it
    int code;
    while ((code = sqlite3_step(index.get())) == SQLITE_ROW) {
        reading.indexed.insert(sqlite3_column_int64(index.get(), 0));
    }
    if (code != SQLITE_DONE) note_damage(db, reading);
}

// Reads rows in order from `from`; when a step meets damage, answers where to go on.
std::optional<sqlite3_int64> read_rows_from(sqlite3* db, sqlite3_stmt* select, sqlite3_int64 from,
                                            Reading& reading) {
    sqlite3_reset(select);
    sqlite3_bind_int64(select, 1, from);
    sqlite3_int64 resume = from;
    int code;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        const sqlite3_int64 rowid = sqlite3_column_int64(select, 3);
        resume = rowid + 1;
        PrefEntry entry;
        if (!prefs_table::read_entry(select, entry)) reading.rows.emplace(rowid, std::move(entry));
    }
    if (code == SQLITE_DONE) return std::nullopt;
    note_damage(db, reading);
    // Past the damaged row, one number at a time; row numbers start at 1.
    if (resume > from) return resume;
    return from < 1 ? 1 : from + 1;
}

void read_rows(sqlite3* db, Reading& reading) {
    sqlite::Statement select;
    if (sqlite::prepare(db, rows_from_sql, select)) {
        note_damage(db, reading);
        return;
    }
    const sqlite3_int64 highest_indexed = reading.indexed.empty() ? 0 : *reading.indexed.rbegin();
    std::optional<sqlite3_int64> from = std::numeric_limits<sqlite3_int64>::min();
    while ((from = read_rows_from(db, select.get(), *from, reading))) {
        const sqlite3_int64 highest_read = reading.rows.empty() ? 0 : reading.rows.rbegin()->first;
        if (*from > std::max(highest_indexed, highest_read) + rows_looked_past) return;
    }
}

Reading read_copy(const std::filesystem::path& copy) {
    Reading reading;
    sqlite::Database db;
    if (sqlite::Step failure = sqlite::open(copy.string(), SQLITE_OPEN_READWRITE, db)) {
        reading.met_damage = true;
        reading.problem = failure->message;
        return reading;
    }
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite::execute(db.get(), "PRAGMA cell_size_check = ON");
    bool exists = false;
    if (sqlite::Step failure = prefs_table::find_table(db.get(), exists)) {
        reading.met_damage = true;
        reading.problem = failure->message;
        return reading;
    }
    if (!exists) {
        reading.met_damage = true;
        reading.problem = "it holds no prefs table";
        return reading;
    }
    read_index(db.get(), reading);
    read_rows(db.get(), reading);
    return reading;
}

// Reads the file's bytes (and its log's) as a copy in the scratch folder.
Reading read_bytes(const std::filesystem::path& scratch, const std::string& file,
                   const std::string& log) {
    const std::filesystem::path copy = scratch / "save.db";
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::remove(with_suffix(copy, suffix), ignored);
    }
    write_file(copy, file);
    if (!log.empty()) write_file(with_suffix(copy, "-wal"), log);
    return read_copy(copy);
}

std::filesystem::file_time_type written_at(const std::filesystem::path& file) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    return error ? std::filesystem::file_time_type::min() : time;
}

}  // namespace

bool is_damaged_log(const std::filesystem::path& file) {
    const std::string log =
        read_plain_file(with_suffix(file, "-wal"), largest_save_part).bytes.value_or("");
    return !log.empty() && !log_page_size(log);
}

SalvagedEntries salvage_entries(const std::filesystem::path& file) {
    SalvagedEntries salvaged;
    const FileBytes bytes = read_plain_file(file, largest_save_part);
    if (!bytes.bytes) {
        salvaged.problem = bytes.problem.empty() ? "it cannot be read"
                                                 : file.filename().string() + " " + bytes.problem;
        return salvaged;
    }
    const std::filesystem::path log_file = with_suffix(file, "-wal");
    const FileBytes log_bytes = read_plain_file(log_file, largest_save_part);
    std::string log = log_bytes.bytes.value_or("");
    const bool log_usable = log_bytes.problem.empty() && (log.empty() || log_page_size(log));
    if (!log_usable) log.clear();
    salvaged.written =
        std::max(written_at(file),
                 log_usable ? written_at(log_file) : std::filesystem::file_time_type::min());
    ScratchFolder scratch;
    if (scratch.path().empty()) {
        salvaged.problem = "no temporary folder to read it in";
        return salvaged;
    }
    const std::string& file_bytes = *bytes.bytes;
    Reading best = read_bytes(scratch.path(), file_bytes, log);
    if (!best.complete()) {
        // The size the file or its log still gives, else each size SQLite can use.
        auto known = header_page_size(file_bytes);
        if (!known) known = log_page_size(log);
        for (const std::uint32_t size : page_sizes) {
            if (known && size != *known) continue;
            Reading repaired =
                read_bytes(scratch.path(), with_sound_header(file_bytes, size, !log.empty()), log);
            if (repaired.better_than(best)) best = std::move(repaired);
            if (best.complete()) break;
        }
    }
    salvaged.complete = best.complete() && log_usable;
    salvaged.problem = log_usable ? best.problem
                       : log_bytes.problem.empty()
                           ? "its write-ahead log is damaged"
                           : log_file.filename().string() + " " + log_bytes.problem;
    for (auto& [rowid, entry] : best.rows) salvaged.entries.push_back(std::move(entry));
    return salvaged;
}

}  // namespace engine
