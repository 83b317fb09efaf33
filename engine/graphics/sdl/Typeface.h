#pragma once

#include <SDL_ttf.h>

#include "engine/base/Handle.h"
#include "engine/graphics/Font.h"

namespace engine {

/// An open font file, which keeps the font library alive. `get()` is null if it cannot be read.
class Typeface {
public:
    Typeface(const Font::Source& source, int pixels) {
        TTF_Init();
        face_.reset(TTF_OpenFontIndex(source.path.c_str(), pixels, source.index));
        if (face_) {
            // Hinting would make a glyph's shape and advance depend on the window's scale.
            TTF_SetFontHinting(face_.get(), TTF_HINTING_NONE);
        }
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface() {
        face_.reset();
        TTF_Quit();
    }

    [[nodiscard]] TTF_Font* get() const { return face_.get(); }

private:
    Handle<TTF_Font, TTF_CloseFont> face_;
};

}  // namespace engine
