#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/data/Document.h"
#include "engine/graphics/Font.h"

namespace engine {

/// A PNG file, or a part of one. Only a canvas decodes it.
struct Picture {
    std::string name;
    std::string path;
    Size size{};
    /// Its top-left corner in the file, in pixels.
    Point corner{};
};

/// The game's files. Each is opened once, and what is handed out lives as long as this object.
/// A missing or damaged picture or font is reported by name and shows nothing.
class Assets {
public:
    /// `fallbackFont` stands in for system fonts that are not installed.
    Assets(std::string folder, std::string fallbackFont);

    [[nodiscard]] std::string pathOf(std::string_view file) const;

    const Picture& picture(std::string_view file);
    const Font& font(std::string_view file);
    const Font& systemFont(std::string_view family);
    [[nodiscard]] std::optional<Document> propertyList(std::string_view file) const;

    /// Learns the frames of a sheet, from a property list of the form
    /// `{picture: FILE, frames: {NAME: {x, y, width, height}, ...}}`.
    void loadFrames(std::string_view file);
    /// A frame that `loadFrames` has seen, or null.
    [[nodiscard]] const Picture* frame(std::string_view name) const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    const Font& fontAt(const Font::Source& source);

    std::string folder_;
    std::string fallbackFont_;
    ByName<Picture> pictures_;
    ByName<Picture> frames_;
    ByName<std::unique_ptr<Font>> fontsByPath_;
    ByName<const Font*> fontsByFamily_;
};

Assets& assets();

}  // namespace engine
