#include "engine/storage/sqlite/SqliteSaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// SQLite has no boolean, so `kind` tells one from a number.
constexpr const char* kSchema =
    "CREATE TABLE saved (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL) WITHOUT ROWID";
/// What a save is known by, however its table was worded: the columns, with the key starred.
constexpr std::string_view kColumns = "key*,kind,value";

// How long to wait for another user of the file: the launch can afford to, a frame cannot.
constexpr int kLoadPatienceMs = 500;
constexpr int kCommitPatienceMs = 5;

/// The save's content is at fault, rather than the disk, the permissions or a lock.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void check(int result) {
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        // The statements are fixed, so only a file of unknown format makes one of them an "error".
        throw Damage(sqlite3_errstr(result));
    }
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errstr(result));
    }
}

class Statement {
public:
    Statement(sqlite3& connection, const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(&connection, sql, -1, &statement, nullptr));
        handle_.reset(statement);
    }

    void bind(int place, int number) { check(sqlite3_bind_int(handle_.get(), place, number)); }
    /// The text must outlive the statement.
    void bind(int place, std::string_view text) {
        check(sqlite3_bind_text(handle_.get(), place, text.data(), static_cast<int>(text.size()),
                                SQLITE_STATIC));
    }

    /// Runs up to the next row, and returns whether there is one.
    bool step() {
        const int result = sqlite3_step(handle_.get());
        check(result);
        return result == SQLITE_ROW;
    }

    int integer(int column) {
        expectType(column, SQLITE_INTEGER);
        return sqlite3_column_int(handle_.get(), column);
    }
    std::string text(int column) {
        expectType(column, SQLITE_TEXT);
        const unsigned char* bytes = sqlite3_column_text(handle_.get(), column);
        return {bytes, bytes + sqlite3_column_bytes(handle_.get(), column)};
    }

private:
    void expectType(int column, int type) {
        if (sqlite3_column_type(handle_.get(), column) != type) {
            throw Damage("a value has the wrong type");
        }
    }

    Handle<sqlite3_stmt, sqlite3_finalize> handle_;
};

/// Undone unless it is committed.
class Transaction {
public:
    Transaction(sqlite3& connection, const char* begin) : connection_(connection) {
        Statement(connection_, begin).step();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() {
        if (sqlite3_get_autocommit(&connection_) == 0) {
            sqlite3_exec(&connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }

    void commit() { Statement(connection_, "COMMIT").step(); }

private:
    sqlite3& connection_;
};

std::string_view kindOf(const StoredValue& value) {
    if (std::holds_alternative<bool>(value)) {
        return "bool";
    }
    return std::holds_alternative<int>(value) ? "int" : "text";
}

StoredValue valueIn(Statement& row, int column, std::string_view kind) {
    if (kind == "bool") {
        return row.integer(column) != 0;
    }
    if (kind == "int") {
        return row.integer(column);
    }
    if (kind == "text") {
        return row.text(column);
    }
    throw Damage("a value is of no known kind");
}

/// SQLite takes a file of one byte or none for a new one: it would write over it, and throw away
/// the log beside it.
bool isStump(const fs::path& path) {
    const auto sizeOf = [](const fs::path& file) {
        return fs::is_regular_file(file) ? fs::file_size(file) : 0;
    };
    return sizeOf(path) == 1 || (sizeOf(path) == 0 && sizeOf(path.string() + "-wal") > 0);
}

}  // namespace

/// A lock on the folder itself: it needs no right to write, it holds while a damaged save is moved,
/// and the system lifts it however the program ends.
class SqliteSaveFile::Claim {
public:
    explicit Claim(const fs::path& folder)
        : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          // A file system that knows no locks is no reason to stop saving.
          isRefused_(descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 &&
                     errno == EWOULDBLOCK) {}
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }

    [[nodiscard]] bool isRefused() const { return isRefused_; }

private:
    int descriptor_;
    bool isRefused_;
};

/// The open save. Whatever goes wrong is thrown.
class SqliteSaveFile::Database {
public:
    explicit Database(const fs::path& path) {
        sqlite3* connection = nullptr;
        // Absolute, or SQLite would read a folder named "file:..." as a URI.
        const int result = sqlite3_open(fs::absolute(path).c_str(), &connection);
        connection_.reset(connection);
        check(result);
        sqlite3_busy_timeout(connection, kLoadPatienceMs);
        // Until the save has proved sound, not even closing it may change it.
        setTidiesOnClose(false);
    }

    StoredValues read() {
        const Transaction snapshot(*connection_, "BEGIN");
        if (Statement report = query("PRAGMA integrity_check(1)");
            !report.step() || report.text(0) != "ok") {
            throw Damage("its pages do not add up");
        }
        StoredValues values;
        if (hasTable()) {
            for (Statement row = query("SELECT key, kind, value FROM saved"); row.step();) {
                values[row.text(0)] = valueIn(row, 2, row.text(1));
            }
        }
        return values;
    }

    void prepareForWriting() {
        setTidiesOnClose(true);
        // With a write-ahead log a commit need not wait for the disk. It still survives a crash,
        // and a power cut costs the last moments of play but never the save.
        query("PRAGMA journal_mode = WAL").step();
        query("PRAGMA synchronous = NORMAL").step();
        // The emptied log stays: without it, a save in a write-protected folder cannot be read.
        int keepsLog = 1;
        sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keepsLog);
        query("PRAGMA journal_size_limit = 0").step();
        sqlite3_busy_timeout(connection_.get(), kCommitPatienceMs);
    }

    void write(const StoredValues& changes) {
        Transaction transaction(*connection_, "BEGIN IMMEDIATE");
        if (!hasTable()) {
            query(kSchema).step();
        }
        for (const auto& [key, value] : changes) {
            Statement replace = query("REPLACE INTO saved VALUES (?, ?, ?)");
            replace.bind(1, key);
            replace.bind(2, kindOf(value));
            std::visit([&replace](const auto& content) { replace.bind(3, content); }, value);
            replace.step();
        }
        transaction.commit();
    }

private:
    Statement query(const char* sql) { return {*connection_, sql}; }

    /// False for a save to which nothing has been committed yet.
    bool hasTable() {
        Statement schema = query("SELECT name FROM sqlite_schema WHERE name NOT GLOB 'sqlite_*'");
        if (!schema.step()) {
            return false;
        }
        if (schema.text(0) != "saved" || schema.step() || columns() != kColumns) {
            throw Damage("it is some other program's database");
        }
        return true;
    }

    std::string columns() {
        Statement names =
            query("SELECT group_concat(name || iif(pk, '*', '')) FROM pragma_table_info('saved')");
        names.step();
        return names.text(0);
    }

    void setTidiesOnClose(bool tidies) {
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, tidies ? 0 : 1,
                          nullptr);
    }

    Handle<sqlite3, sqlite3_close> connection_;
};

SqliteSaveFile::SqliteSaveFile(std::string folder)
    : path_(fs::path(std::move(folder)) / "save.db") {
    std::error_code error;
    fs::create_directories(path_.parent_path(), error);
    if (error) {
        reportOnce(error.message().c_str());
    }
    claim_ = std::make_unique<Claim>(path_.parent_path());
    if (claim_->isRefused()) {
        reportOnce("the save is in use by another copy of the game");
    }
}

SqliteSaveFile::~SqliteSaveFile() = default;

StoredValues SqliteSaveFile::load() {
    database_.reset();
    try {
        try {
            return open();
        } catch (const Damage& damage) {
            if (claim_->isRefused()) {
                return {};
            }
            setAside(damage.what());
            return open();
        }
    } catch (const std::runtime_error& trouble) {
        reportOnce(trouble.what());
        return {};
    }
}

bool SqliteSaveFile::commit(const StoredValues& changes) {
    if (!database_) {
        return false;
    }
    try {
        database_->write(changes);
        return true;
    } catch (const std::runtime_error& trouble) {
        reportOnce(trouble.what());
        return false;
    }
}

StoredValues SqliteSaveFile::open() {
    if (isStump(path_)) {
        throw Damage("it is cut short");
    }
    auto database = std::make_unique<Database>(path_);
    StoredValues values = database->read();
    if (claim_->isRefused()) {
        return values;
    }
    try {
        database->prepareForWriting();
        database_ = std::move(database);
    } catch (const std::runtime_error& trouble) {
        reportOnce(trouble.what());
    }
    return values;
}

void SqliteSaveFile::setAside(const char* damage) {
    const std::string save = path_.string();
    std::string aside;
    int number = 0;
    do {
        aside = save + ".damaged-" + std::to_string(++number);
    } while (fs::exists(aside) || fs::exists(aside + "-wal"));

    // The log goes first: one that is found without its database is thrown away.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (fs::exists(save + suffix)) {
            fs::rename(save + suffix, aside + suffix);
        }
    }
    logError("the save is damaged (%s); it is kept as %s, and the game starts afresh", damage,
             aside.c_str());
}

void SqliteSaveFile::reportOnce(const char* trouble) {
    if (!std::exchange(hasReported_, true)) {
        logError("cannot save to %s (%s); the game goes on in memory", path_.c_str(), trouble);
    }
}

}  // namespace engine
