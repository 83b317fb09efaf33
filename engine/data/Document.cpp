#include "engine/data/Document.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/base/Handle.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// Deeper trees would cost more stack than any honest document needs.
constexpr int kMaxDepth = 32;

Document fromJson(const Json& json) {
    Document document{.isDictionary = json.is_object()};
    if (json.is_string()) {
        document.text = json.get<std::string>();
    } else if (json.is_number_integer()) {
        document.integer = json.get<long long>();
    } else if (json.is_object()) {
        for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
            document.members.push_back(fromJson(value));
            document.members.back().name = name;
        }
    }
    return document;
}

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

const Document& Document::operator[](std::string_view memberName) const {
    static const Document kNothing;
    const auto found = std::ranges::find(members, memberName, &Document::name);
    return found == members.end() ? kNothing : *found;
}

std::optional<Document> parseJson(std::string_view text) {
    bool tooDeep = false;
    const auto withinDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    const Json json = Json::parse(text, withinDepth, /*allow_exceptions=*/false);
    if (tooDeep || json.is_discarded()) {
        return std::nullopt;
    }
    return fromJson(json);
}

std::optional<Document> parsePropertyList(std::string_view bytes) {
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    const Handle<void, plist_free> owner(root);
    return fromPropertyList(root, 0);
}

}  // namespace engine
