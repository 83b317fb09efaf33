#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A typeface's measures, in ems.
class Font {
public:
    struct Source {
        std::string path;
        /// Which face of a collection.
        int index = 0;
    };

    /// A file that cannot be read is reported, and gives a font whose text shows nothing.
    static std::unique_ptr<Font> open(const Source& source);
    /// Where the system keeps the family of exactly this name.
    static std::optional<Source> findInstalled(const std::string& family);

    virtual ~Font() = default;

    [[nodiscard]] virtual const Source& source() const = 0;
    [[nodiscard]] virtual bool has(char32_t character) const = 0;
    [[nodiscard]] virtual float advance(char32_t character) const = 0;
    /// From the top of a line down to its baseline.
    [[nodiscard]] virtual float ascent() const = 0;
    [[nodiscard]] virtual float lineHeight() const = 0;
};

}  // namespace engine
