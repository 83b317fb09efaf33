// JSON texts and property lists, read into one kind of tree.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value with its name in the dictionary that holds it. At most one of `text`, `integer` and
/// `members` is set; for any other kind of value, none is.
struct Document {
    std::string name{};
    std::optional<std::string> text{};
    std::optional<long long> integer{};
    bool isDictionary = false;
    /// A dictionary's members, in the order in which they were written.
    std::vector<Document> members{};

    /// The first member of that name, or else an empty value, so that lookups can be chained.
    const Document& operator[](std::string_view memberName) const;
};

/// Both answer nothing for a text that is malformed or nested absurdly deep.
std::optional<Document> parseJson(std::string_view text);
std::optional<Document> parsePropertyList(std::string_view bytes);

}  // namespace engine
