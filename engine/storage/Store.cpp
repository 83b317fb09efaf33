/*
 * Answers reads from memory and sends writes to the save file in batches. `values_` is loaded once
 * and takes each write at once; `unflushed_` holds a second copy of the writes that the file has
 * not yet accepted, and is emptied only by a successful commit.
 */
#include "engine/storage/Store.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

struct Describe {
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(const std::string& value) const { return value; }
};

}  // namespace

// Keeps a reference, so the file must outlive the store.
Store::Store(SaveFile& file) : file_(file), values_(file.load()) {}

template <class T>
T Store::get(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    // Null for another type as well: an int 1 read through `getBool` gives the fallback, not true.
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    if (value == nullptr) {
        return fallback;
    }
    return *value;
}

bool Store::getBool(std::string_view key, bool fallback) const {
    return get(key, fallback);
}

int Store::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

std::string Store::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

void Store::set(std::string_view key, const StoredValue& value) {
    const std::string name(key);
    logDebug("[engine] store %s=%s", name.c_str(), std::visit(Describe{}, value).c_str());
    values_[name] = value;
    unflushed_[name] = value;
}

void Store::flush() {
    if (!unflushed_.empty() && file_.commit(unflushed_)) {
        unflushed_.clear();
    }
}

void Store::save(std::string_view key, const StoredValue& value) {
    set(key, value);
    flush();
}

}  // namespace engine
