/*
 * Builds Document trees from two sources: JSON arrives as a stream of parser events, a property
 * list as a finished tree that is walked recursively. Both keep dictionaries, strings and
 * integers; a value of another kind stays in its dictionary as a name without content, and the
 * elements of arrays are dropped. Too deep a nesting fails the whole document rather than cutting
 * it short. The result holds its own copies, so neither the input nor the library's tree has to
 * outlive it.
 */
#include "engine/data/Document.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Handle.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Deeper trees would cost more stack than any honest document needs.
constexpr int kMaxDepth = 32;

/// Builds the tree straight from the parser's events. The library's own ordered tree would take
/// quadratic time over a wide answer from the web, and drop members whose names repeat.
class JsonReader final : public Json::json_sax_t {
public:
    Document takeRoot() { return std::move(root_); }

    bool null() override { return add({}); }
    bool boolean(bool /*value*/) override { return add({}); }
    bool number_float(double /*value*/, const std::string& /*text*/) override { return add({}); }
    bool binary(binary_t& /*value*/) override { return add({}); }
    bool string(std::string& value) override { return add({.text = std::move(value)}); }
    bool number_integer(std::int64_t value) override { return add({.integer = value}); }
    bool number_unsigned(std::uint64_t value) override {
        // The stored integer is signed, so a number above 9223372036854775807 becomes a value
        // without content.
        return std::in_range<long long>(value) ? add({.integer = value}) : add({});
    }

    bool start_object(std::size_t /*size*/) override { return open({.isDictionary = true}); }
    bool start_array(std::size_t /*size*/) override { return open({}); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(std::string& name) override {
        // The name waits in an empty member until its value arrives and add() fills that member.
        open_.back().members.push_back({.name = std::move(name)});
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const Json::exception& /*error*/) override {
        return false;
    }

private:
    // Puts a finished value in its place: the root, or the member that key() has just prepared in
    // the innermost dictionary. Inside an array it is dropped. For {"a":{"b":1}}, the 1 fills b,
    // and when the inner dictionary closes, it fills a.
    bool add(Document value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (open_.back().isDictionary) {
            Document& member = open_.back().members.back();
            value.name = std::move(member.name);
            member = std::move(value);
        }
        return true;
    }

    bool open(Document container) {
        open_.push_back(std::move(container));
        // The 33rd container open at once answers false, which stops the parser.
        return open_.size() <= kMaxDepth;
    }

    // The container leaves the stack first, so that add() finds its parent innermost.
    bool close() {
        Document container = std::move(open_.back());
        open_.pop_back();
        return add(std::move(container));
    }

    Document root_;
    /// The containers that have begun and not yet ended, outermost first.
    std::vector<Document> open_;
};

// The root has depth 0, so a node at depth 33 fails the whole tree.
std::optional<Document> fromPropertyList(plist_t node, int depth) {
    if (node == nullptr || depth > kMaxDepth) {
        return std::nullopt;
    }
    const plist_type type = plist_get_node_type(node);
    Document document{.isDictionary = type == PLIST_DICT};
    if (type == PLIST_STRING) {
        document.text = plist_get_string_ptr(node, nullptr);
    } else if (type == PLIST_UINT) {
        std::uint64_t value = 0;
        plist_get_uint_val(node, &value);
        document.integer = static_cast<long long>(value);
    } else if (type == PLIST_DICT) {
        plist_dict_iter cursor = nullptr;
        plist_dict_new_iter(node, &cursor);
        // The iterator and each name are the caller's to free, while the values still belong to
        // the tree.
        const Handle<void, std::free> cursorOwner(cursor);
        for (auto left = plist_dict_get_size(node); left > 0; --left) {
            char* name = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, cursor, &name, &value);
            const Handle<char, std::free> nameOwner(name);
            auto member = fromPropertyList(value, depth + 1);
            if (!member) {
                return std::nullopt;
            }
            member->name = name;
            document.members.push_back(std::move(*member));
        }
    }
    return document;
}

}  // namespace

// A linear search. The reference points into this document or at one shared empty value, so it
// must not be used after the document is gone.
const Document& Document::operator[](std::string_view memberName) const {
    static const Document kNothing;
    const auto found = std::ranges::find(members, memberName, &Document::name);
    return found == members.end() ? kNothing : *found;
}

std::optional<Document> parseJson(std::string_view text) {
    JsonReader reader;
    if (!Json::sax_parse(text, &reader)) {
        return std::nullopt;
    }
    return reader.takeRoot();
}

std::optional<Document> parsePropertyList(std::string_view bytes) {
    plist_t root = nullptr;
#ifdef PLIST_REPORTS_FORMAT
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root, nullptr);
#else
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
#endif
    // If parsing fails, the root stays null and fromPropertyList() answers nothing.
    const Handle<void, plist_free> owner(root);
    return fromPropertyList(root, 0);
}

}  // namespace engine
