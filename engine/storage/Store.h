// Values that outlive the program, under text keys.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoredValue = std::variant<bool, int, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Where a store keeps its values. It reports its own troubles to the log.
class SaveFile {
public:
    virtual ~SaveFile() = default;

    virtual StoredValues load() = 0;
    /// Writes all of the changes or none, and returns which.
    virtual bool commit(const StoredValues& changes) = 0;
};

/// A read answers the fallback if the key is missing or holds another type. A write shows at once,
/// and lasts from the next `flush`.
class Store {
public:
    explicit Store(SaveFile& file);

    [[nodiscard]] bool getBool(std::string_view key, bool fallback = false) const;
    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string fallback = {}) const;

    void set(std::string_view key, const StoredValue& value);
    /// Changes that could not be written are tried again with the next flush.
    void flush();
    /// `set`, then `flush`.
    void save(std::string_view key, const StoredValue& value);

private:
    template <class T>
    T get(std::string_view key, T fallback) const;

    SaveFile& file_;
    StoredValues values_;
    StoredValues unflushed_;
};

Store& store();

}  // namespace engine
