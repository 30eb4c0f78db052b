/*
 * Keeps named texts in one map in memory that answers reads and takes edits at once; a SQLite file
 * is loaded whole on opening and written only by a flush. Edits note the names they touch, and a
 * flush looks those names up again and stores what it finds in one transaction. Connections are
 * short: one for the load, one for each flush that writes. The functions share one global store
 * without a lock, so calls must not overlap between threads.
 */
#include "platform/storage/preferences.h"

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "platform/system/log.h"

namespace marzipan::Preferences {
namespace {

constexpr int kWaitForOtherCopyMs = 2000;

struct DatabaseError : std::runtime_error {
    DatabaseError(int errorCode, const char* message) : runtime_error(message), code(errorCode) {}

    /// The file's content is at fault, not a lock, a permission or the disk. SQLITE_ERROR is a foreign table.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

/// One connection. Closing it rolls back a transaction that was left open.
class Database {
public:
    explicit Database(const std::string& file) {
        sqlite3* connection = nullptr;
        const int result = sqlite3_open(file.c_str(), &connection);
        // sqlite3_open usually hands out a connection even when it fails. Owning it before the
        // check lets the error text be read from it and gets it closed.
        m_connection.reset(connection);
        Check(result);
        sqlite3_busy_timeout(connection, kWaitForOtherCopyMs);
    }

    using Row = std::vector<std::string>;

    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> parameters = {}) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &prepared, nullptr));
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
        for (int index = 1; std::string_view text : parameters) {
            Check(sqlite3_bind_text64(prepared, index++, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
        }
        std::vector<Row> rows;
        while (Check(sqlite3_step(prepared)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
                // The length is passed on so that a text with a zero byte inside stays whole; a
                // NULL becomes an empty text.
                row.emplace_back(text ? text : "", sqlite3_column_bytes(prepared, column));
            }
        }
        return rows;
    }

private:
    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw DatabaseError(result, sqlite3_errmsg(m_connection.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_connection{nullptr, sqlite3_close};
};

struct Store {
    std::string file;           // empty in memory
    bool isUnreadable = false;  // the file may hold progress that this run has not seen
    std::map<std::string, std::string, std::less<>> entries;
    // Names only: one that no longer has an entry stands for a deletion.
    std::set<std::string> changed;  // since the last flush
    bool wasEmptied = false;
    int writingFlushes = 0;
};

Store store;
constexpr int kNoFault = -1;
int failAfterEntries = kNoFault;  // outlasts a reopening, so that a test can set it first

void ReadEntries() {
    Database database(store.file);
    if (database.Run("PRAGMA quick_check(1)") != std::vector<Database::Row>{{"ok"}}) {
        throw DatabaseError(SQLITE_CORRUPT, "it fails its check");
    }
    if (database.Run("SELECT 1 FROM sqlite_master WHERE name = 'prefs'").empty()) return;
    for (Database::Row& row : database.Run("SELECT name, value FROM prefs")) store.entries[row[0]] = std::move(row[1]);
}

void WriteChanges() {
    Database database(store.file);
    // Takes the write lock at the start, so another copy is waited for here and not halfway
    // through the entries.
    database.Run("BEGIN IMMEDIATE");
    database.Run("CREATE TABLE IF NOT EXISTS prefs(name TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // Goes before the entries, or it would wipe texts that were set after the emptying.
    if (store.wasEmptied) database.Run("DELETE FROM prefs");
    // Reading the setting also disarms it. With 2 and three changed names, two are written and the
    // third throws; with two names the loop ends first and the commit goes ahead. The default of
    // -1 never equals a count that starts at 0.
    const int failAt = std::exchange(failAfterEntries, kNoFault);
    for (int written = 0; const std::string& name : store.changed) {
        if (written++ == failAt) throw DatabaseError(SQLITE_FULL, "the disk is full");
        if (const auto entry = store.entries.find(name); entry != store.entries.end()) {
            database.Run("INSERT OR REPLACE INTO prefs(name, value) VALUES (?, ?)", {name, entry->second});
        } else {
            database.Run("DELETE FROM prefs WHERE name = ?", {name});
        }
    }
    database.Run("COMMIT");
}

// Tries "prefs.db.damaged", then "prefs.db.damaged-2", "-3" and so on, because a rename could
// replace an earlier copy.
bool SetAside(const DatabaseError& damage) {
    std::error_code error;
    std::string name = store.file + ".damaged";
    for (int copy = 2; std::filesystem::exists(name, error); ++copy) {
        name = fmt::format("{}.damaged-{}", store.file, copy);
    }
    std::filesystem::rename(store.file, name, error);
    if (error) return false;
    Log::Warning("{} is damaged ({}); it is kept as {}", store.file, damage.what(), name);
    return true;
}

}  // namespace

std::string Get(std::string_view name) {
    const auto entry = store.entries.find(name);
    return entry == store.entries.end() ? std::string() : entry->second;
}

void Set(std::string_view name, std::string value) {
    const auto [entry, isNew] = store.entries.try_emplace(std::string(name));
    // A new entry starts out empty, so without the first test setting a new name to an empty text
    // would look like no change.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    store.changed.insert(entry->first);
}

void Delete(std::string_view name) {
    store.entries.erase(std::string(name));
    store.changed.emplace(name);
}

void DeleteAll() {
    store.entries.clear();
    store.changed.clear();
    store.wasEmptied = true;
}

bool Flush() {
    if (store.changed.empty() && !store.wasEmptied) return true;
    // A game that had to start afresh must not replace the progress that it could not read.
    if (store.isUnreadable) return false;
    ++store.writingFlushes;
    try {
        if (!store.file.empty()) WriteChanges();
    } catch (const DatabaseError& error) {
        Log::Error("cannot save to {}: {}", store.file, error.what());
        return false;
    }
    // Reached only after the commit, or with a store in memory; a failure returns earlier and
    // keeps both for another try.
    store.changed.clear();
    store.wasEmptied = false;
    return true;
}

int WritingFlushes() {
    return store.writingFlushes;
}

void FailNextFlushAfter(int entries) {
    failAfterEntries = entries;
}

void Open(const std::string& file) {
    store = {.file = file};
    try {
        ReadEntries();
    } catch (const DatabaseError& error) {
        // The connection that read the file is closed by now. After the move the store is empty
        // and writable, and the next flush with changes creates the file anew; if the move fails,
        // saving is blocked instead.
        if (error.IsDamage() && SetAside(error)) return;
        store.isUnreadable = true;
        Log::Error("cannot read {}: {}; nothing will be saved in this run", file, error.what());
    }
}

void OpenInMemory() {
    store = {};
}

}  // namespace marzipan::Preferences
