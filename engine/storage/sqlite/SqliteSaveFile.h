#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/Store.h"

namespace engine {

/// The save as an SQLite database, `save.db`, in a folder of its own. A commit outlasts the
/// program however that ends.
///
/// `load` moves a damaged save to `save.db.damaged-1` (or the next free number) and starts an empty
/// one. A save that is sound but cannot be read, say because it is locked, is left alone for the
/// whole run: the game would otherwise write a first run's values over it.
///
/// The folder belongs to the first copy of the game that opens it, until that copy ends. Any other
/// reads the save and never changes it.
class SqliteSaveFile final : public SaveFile {
public:
    /// Creates the folder if need be.
    explicit SqliteSaveFile(std::string folder);
    ~SqliteSaveFile() override;

    StoredValues load() override;
    /// Fails until `load` has opened the save.
    bool commit(const StoredValues& changes) override;

private:
    class Claim;
    class Database;

    StoredValues open();
    void setAside(const char* damage);
    void reportOnce(const char* trouble);

    std::filesystem::path path_;
    std::unique_ptr<Claim> claim_;
    std::unique_ptr<Database> database_;
    bool hasReported_ = false;
};

}  // namespace engine
