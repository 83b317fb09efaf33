/*
 * Measures characters for layout, and finds installed fonts through fontconfig. Each font keeps a
 * face of its own at one large size, apart from those the canvas resizes for drawing, and turns
 * whole pixels into ems: 905 at size 1000 become 0.905. A file that cannot be opened still gives a
 * font, with lines one em high, no characters and advances of zero, so callers need no check for
 * null.
 */
#include <fontconfig/fontconfig.h>

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/sdl/Typeface.h"

namespace engine {
namespace {

/// The library measures in whole pixels, so measures are taken from a very large size.
constexpr int kMeasuringSize = 1000;

class SdlFont final : public Font {
public:
    explicit SdlFont(const Source& source) : source_(source), face_(source, kMeasuringSize) {
        if (face_.get() == nullptr) {
            logError("the font %s is missing or damaged", source.path.c_str());
            return;
        }
        ascent_ = inEms(TTF_FontAscent(face_.get()));
        lineHeight_ = inEms(TTF_FontHeight(face_.get()));
    }

    [[nodiscard]] const Source& source() const override { return source_; }
    [[nodiscard]] float ascent() const override { return ascent_; }
    [[nodiscard]] float lineHeight() const override { return lineHeight_; }

    [[nodiscard]] bool has(char32_t character) const override {
        return face_.get() != nullptr && TTF_GlyphIsProvided32(face_.get(), character) != 0;
    }

    [[nodiscard]] float advance(char32_t character) const override {
        // Each character is measured once, and a failure leaves 0. The cache changes in a const
        // method without a lock, so calls from several threads must be kept apart.
        const auto [entry, isNew] = advances_.try_emplace(character, 0);
        if (isNew && face_.get() != nullptr) {
            TTF_GlyphMetrics32(face_.get(), character, nullptr, nullptr, nullptr, nullptr,
                               &entry->second);
        }
        return inEms(entry->second);
    }

private:
    static float inEms(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

    Source source_;
    Typeface face_;
    float ascent_ = 1;
    float lineHeight_ = 1;
    mutable std::unordered_map<char32_t, int> advances_;
};

}  // namespace

std::unique_ptr<Font> Font::open(const Source& source) {
    return std::make_unique<SdlFont>(source);
}

std::optional<Font::Source> Font::findInstalled(const std::string& family) {
    // The whole configuration is loaded on each call, which is why it matters that
    // Assets::systemFont() keeps the answer.
    const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    // Listing, unlike matching, never offers a substitute that may lack the script.
    const Handle<FcPattern, FcPatternDestroy> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr));
    const Handle<FcObjectSet, FcObjectSetDestroy> fields(
        FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Handle<FcFontSet, FcFontSetDestroy> found(
        FcFontList(config.get(), wanted.get(), fields.get()));

    FcChar8* path = nullptr;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
        return std::nullopt;
    }
    // The path belongs to the pattern, so it is copied before the font set is destroyed. The index
    // stays 0 if the pattern has none.
    Source source{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &source.index);
    return source;
}

}  // namespace engine
