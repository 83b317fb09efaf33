/*
 * Finds pictures, fonts and frames by name and keeps them in maps, whose entries do not move when
 * others are added, so references handed out stay valid. For a picture only the size is read here;
 * the canvas decodes the file later, from the path stored with it. Failed pictures and fonts are
 * kept as well, so asking again under the same name does not repeat the work. Frames are known
 * only after their sheet has been loaded.
 */
#include "engine/graphics/Assets.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Reads the header alone, so that a screen can be laid out without decoding anything.
Size sizeOfPng(const std::string& path) {
    // The header is 24 bytes: these 16, then the width and the height in four bytes each. The
    // length is spelled out because the text contains null characters.
    constexpr std::string_view kOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    std::array<char, kOpening.size() + 8> header{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(header.data(), header.size()) ||
        std::string_view(header.data(), kOpening.size()) != kOpening) {
        logError("the picture %s is %s", path.c_str(), file.is_open() ? "damaged" : "missing");
        return {};
    }
    const auto bigEndianAt = [&header](std::size_t start) {
        std::uint32_t value = 0;
        for (std::size_t i = start; i < start + 4; ++i) {
            // The bytes 0, 0, 1, 64 give 1 * 256 + 64 = 320. Without the cast, a byte from 128 up
            // could count as negative and set all the higher bits.
            value = value << 8U | static_cast<unsigned char>(header[i]);
        }
        return static_cast<float>(value);
    };
    return {bigEndianAt(kOpening.size()), bigEndianAt(kOpening.size() + 4)};
}

}  // namespace

Assets::Assets(std::string folder, std::string fallbackFont)
    : folder_(std::move(folder)), fallbackFont_(std::move(fallbackFont)) {}

std::string Assets::pathOf(std::string_view file) const {
    return file.starts_with('/') ? std::string(file) : folder_ + '/' + std::string(file);
}

const Picture& Assets::picture(std::string_view file) {
    auto known = pictures_.find(file);
    if (known == pictures_.end()) {
        const std::string path = pathOf(file);
        known = pictures_.emplace(file, Picture{std::string(file), path, sizeOfPng(path)}).first;
    }
    return known->second;
}

const Font& Assets::font(std::string_view file) {
    return fontAt({pathOf(file)});
}

const Font& Assets::systemFont(std::string_view family) {
    // The fallback is remembered too, so the system is searched once for each family.
    const Font*& known = fontsByFamily_[std::string(family)];
    if (known == nullptr) {
        const auto installed = Font::findInstalled(std::string(family));
        known = installed ? &fontAt(*installed) : &font(fallbackFont_);
    }
    return *known;
}

const Font& Assets::fontAt(const Font::Source& source) {
    auto& known = fontsByPath_[source.path];
    if (!known) {
        known = Font::open(source);
    }
    return *known;
}

std::optional<Document> Assets::propertyList(std::string_view file) const {
    std::ostringstream bytes;
    bytes << std::ifstream(pathOf(file), std::ios::binary).rdbuf();
    return parsePropertyList(bytes.str());
}

void Assets::loadFrames(std::string_view file) {
    // An unreadable sheet becomes an empty document, so the one check below covers a missing file
    // and a missing member alike.
    const Document sheet = propertyList(file).value_or(Document{});
    const auto& pictureFile = sheet["picture"].text;
    if (!pictureFile) {
        logError("the frame list %s is missing or damaged", pathOf(file).c_str());
        return;
    }
    for (const Document& frame : sheet["frames"].members) {
        const auto number = [&frame](std::string_view key) {
            return static_cast<float>(frame[key].integer.value_or(0));
        };
        // Frames of one sheet share its path, and so one texture in the canvas. A name seen before
        // is overwritten in place: pointers to it stay valid, but show the new frame.
        frames_[frame.name] = {frame.name,
                               pathOf(*pictureFile),
                               {number("width"), number("height")},
                               {number("x"), number("y")}};
    }
}

const Picture* Assets::frame(std::string_view name) const {
    const auto known = frames_.find(name);
    return known == frames_.end() ? nullptr : &known->second;
}

}  // namespace engine
