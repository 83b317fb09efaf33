/*
 * Draws fills, pictures and glyphs with SDL, turning units with y upwards into pixels with y
 * downwards. beginFrame() must come before any drawing, as it sets the viewport and scale that the
 * rest relies on. Fills go out as triangles; pictures and glyphs look up a cached texture and then
 * share copy(). drawThrough() sends any of these to an offscreen texture and copies parts of it
 * back. Failures stay in the caches as empty entries, so what cannot be decoded draws nothing and
 * is not tried again until its cache is cleared.
 */
#include "engine/graphics/sdl/SdlCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/Assets.h"

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

void blacken(SDL_Renderer& renderer) {
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer) : renderer_(renderer) {
    // Fills have no texture, so their opacity counts only if the renderer itself blends.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::beginFrame(Size visibleSize, const SDL_Rect& pixels) {
    if (pixels.w != viewport_.w || pixels.h != viewport_.h) {
        // Glyph images are made for exact pixel sizes, so a new resolution would leave the old
        // ones unused in memory. Pictures do not depend on it.
        glyphs_.clear();
    }
    viewport_ = pixels;
    visibleWidth_ = visibleSize.width;
    // 960 pixels over 320 units give 3 pixels per unit. The visible height must not be zero.
    pixelsPerUnit_ = static_cast<float>(pixels.h) / visibleSize.height;
    // Clearing ignores the viewport, so whatever lies around it turns black too.
    blacken(renderer_);
    SDL_RenderSetViewport(&renderer_, &viewport_);
}

void SdlCanvas::forgetTextures() {
    pictures_.clear();
    glyphs_.clear();
    offscreen_.reset();
}

void SdlCanvas::fill(Size size, const Transform& toScreen, Color color) {
    // A window's width is rounded to whole pixels, and a fill must still reach its right edge.
    const float across = static_cast<float>(viewport_.w) / visibleWidth_;
    // With 426.5 by 320 units on 854 by 640 pixels, the common scale of 2 would end at 853, while
    // 854 / 426.5 ends at 854.
    const auto corner = [&](float x, float y) {
        const Point point = toScreen.apply({x, y});
        return SDL_Vertex{{std::round(point.x * across), toPixels(point).y},
                          {color.red, color.green, color.blue, color.opacity},
                          {}};
    };
    const std::array corners{corner(0, 0), corner(size.width, 0), corner(size.width, size.height),
                             corner(0, size.height)};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&renderer_, nullptr, corners.data(), corners.size(), kTriangles.data(),
                       kTriangles.size());
}

void SdlCanvas::drawPicture(const Picture& picture, const Transform& toScreen, Color tint,
                            bool mirrored) {
    if (SDL_Texture* texture = textureOf(picture)) {
        const SDL_Rect part{rounded(picture.corner.x), rounded(picture.corner.y),
                            rounded(picture.size.width), rounded(picture.size.height)};
        copy(*texture, &part, picture.size, toScreen, tint, mirrored);
    }
}

void SdlCanvas::drawGlyph(const Glyph& glyph, const Transform& toScreen, Color color) {
    // Scaled text is drawn from the next half step up, so that a pulse needs few sizes.
    const float oversize = std::max(1.0f, std::ceil(toScreen.scale * 2 - 0.01f) / 2);
    // A scale of 1.2 gives ceil(2.39) / 2 = 1.5, while the 0.01 keeps 1.001 at 1. With 2 pixels
    // per unit, size 20 is then rendered at 60 pixels and drawn at 1.2 / 3 = 0.4 units per pixel,
    // which makes the intended 24 units.
    const float density = pixelsPerUnit_ * oversize;
    const GlyphImage& image =
        imageOf(*glyph.font, glyph.character, std::max(1, rounded(glyph.size * density)));
    if (!image.texture) {
        return;
    }
    // Starting on a whole pixel keeps still text sharp.
    const Point pen = toScreen.origin * pixelsPerUnit_;
    const Transform penToScreen{Point{std::round(pen.x), std::round(pen.y)} * (1 / pixelsPerUnit_),
                                toScreen.scale / density, toScreen.degrees};
    copy(*image.texture, nullptr, {image.ink.width, image.ink.height},
         penToScreen * Transform{{image.ink.x, image.ink.y}}, color, false);
}

// `draw` must not call drawThrough() itself: both would share the one texture, and the inner call
// would reset the target too early.
void SdlCanvas::drawThrough(std::span<const Rect> openings, const std::function<void()>& draw) {
    SDL_Point size{};
    SDL_QueryTexture(offscreen_.get(), nullptr, nullptr, &size.x, &size.y);
    if (size.x != viewport_.w || size.y != viewport_.h) {
        offscreen_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888,
                                           SDL_TEXTUREACCESS_TARGET, viewport_.w, viewport_.h));
    }
    if (!offscreen_) {
        return;
    }
    // SDL gives this target a viewport that covers it, and restores the frame's own when the
    // target is reset, so the same coordinates fit both.
    SDL_SetRenderTarget(&renderer_, offscreen_.get());
    blacken(renderer_);
    draw();
    SDL_SetRenderTarget(&renderer_, nullptr);

    const SDL_Rect whole{0, 0, viewport_.w, viewport_.h};
    for (const Rect& opening : openings) {
        // Edges are rounded rather than widths, so openings that touch leave no gap between them.
        const SDL_FPoint topLeft = toPixels({opening.x, opening.top()});
        const SDL_FPoint bottomRight = toPixels({opening.right(), opening.y});
        const SDL_Rect pixels{rounded(topLeft.x), rounded(topLeft.y),
                              rounded(bottomRight.x) - rounded(topLeft.x),
                              rounded(bottomRight.y) - rounded(topLeft.y)};
        // One rectangle serves as source and destination, so nothing is stretched: an opening from
        // -10 to 40 copies just 0 to 40.
        if (SDL_Rect part; SDL_IntersectRect(&pixels, &whole, &part) == SDL_TRUE) {
            SDL_RenderCopy(&renderer_, offscreen_.get(), &part, &part);
        }
    }
}

SDL_Texture* SdlCanvas::textureOf(const Picture& picture) {
    const auto [entry, isNew] = pictures_.try_emplace(picture.path);
    // A picture without a size has been reported already.
    if (isNew && picture.size.width > 0) {
        entry->second = loadPng(renderer_, picture.path);
        SDL_SetTextureScaleMode(entry->second.get(), SDL_ScaleModeLinear);
    }
    return entry->second.get();
}

// The key holds the font's address, so a font must stay alive as long as this canvas may draw with
// it.
const SdlCanvas::GlyphImage& SdlCanvas::imageOf(const Font& font, char32_t character, int pixels) {
    const auto [entry, isNew] = glyphs_.try_emplace({&font, pixels, character});
    GlyphImage& image = entry->second;
    if (!isNew) {
        return image;
    }
    TTF_Font* face = typefaces_.try_emplace(&font, font.source(), pixels).first->second.get();
    if (face == nullptr || TTF_SetFontSize(face, pixels) != 0) {
        return image;
    }
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, &right, &bottom, &top, nullptr);
    // Rendered in white, so that copy() can tint it to any colour.
    const Surface cell(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    if (!cell || right <= left) {
        return image;
    }
    // The cell is a line high, and grows to the left and upwards for ink that reaches outside it.
    const int baseline = std::max(TTF_FontAscent(face), top);
    image.texture.reset(SDL_CreateTextureFromSurface(&renderer_, cell.get()));
    SDL_SetTextureScaleMode(image.texture.get(), SDL_ScaleModeLinear);
    // With the baseline 30 pixels down a cell 40 high, y is -10: the cell ends 10 pixels below the
    // pen. A left bearing of 3 lies within the cell, so x is 0; one of -2 gives -2.
    image.ink = {static_cast<float>(std::min(left, 0)), static_cast<float>(baseline - cell->h),
                 static_cast<float>(cell->w), static_cast<float>(cell->h)};
    return image;
}

SDL_FPoint SdlCanvas::toPixels(Point point) const {
    // At a height of 640 and 2 pixels per unit, (10, 300) becomes (20, 40).
    return {point.x * pixelsPerUnit_, static_cast<float>(viewport_.h) - point.y * pixelsPerUnit_};
}

void SdlCanvas::copy(SDL_Texture& texture, const SDL_Rect* part, Size size,
                     const Transform& toScreen, Color tint, bool mirrored) {
    // SDL rotates about the middle of the target, the one point that rotation leaves alone, so the
    // rectangle is placed by its transformed centre.
    const SDL_FPoint centre = toPixels(toScreen.apply(size.middle()));
    const float width = size.width * toScreen.scale * pixelsPerUnit_;
    const float height = size.height * toScreen.scale * pixelsPerUnit_;
    // A hair to the right and down, as the software renderer truncates 99.9999 to 99.
    constexpr float kNudge = 0.01f;
    const SDL_FRect target{centre.x - width / 2 + kNudge, centre.y - height / 2 + kNudge,
                           width + kNudge, height + kNudge};
    Uint32 format = 0;
    SDL_QueryTexture(&texture, &format, nullptr, nullptr, nullptr);
    const bool isOpaque = format == SDL_PIXELFORMAT_RGB888 && tint.opacity == SDL_ALPHA_OPAQUE;
    SDL_SetTextureBlendMode(&texture, isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // These settings stay with the texture, which other draws share, so each copy sets them
    // afresh.
    SDL_SetTextureColorMod(&texture, tint.red, tint.green, tint.blue);
    SDL_SetTextureAlphaMod(&texture, tint.opacity);
    SDL_RenderCopyExF(&renderer_, &texture, part, &target, toScreen.degrees, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace engine
