// The engine is linked into this program, so its calls reach the functions below instead of SDL's.
// One that is missing here is missing from the floor, which can only make the game look slower.
#include "bench/BareFrame.h"

#include <SDL.h>
#include <dlfcn.h>

namespace {

std::vector<std::function<void()>>* recording = nullptr;

/// SDL's own function, which the one of the same name below hides.
template <auto Hiding>
auto real(const char* name) {
    static const auto function = reinterpret_cast<decltype(Hiding)>(dlsym(RTLD_NEXT, name));
    return function;
}

/// Makes a call, and keeps it if a frame is being recorded.
template <class Function, class... Arguments>
auto pass(const Function& function, const Arguments&... arguments) {
    if (recording != nullptr) {
        recording->emplace_back([=] { function(arguments...); });
    }
    return function(arguments...);
}

/// A copy of what an argument points to, if to anything, for when the caller's is gone.
template <class T>
class Kept {
public:
    explicit Kept(const T* first, int count = 1) : values_(first, first ? first + count : first) {}
    operator const T*() const { return values_.empty() ? nullptr : values_.data(); }

private:
    std::vector<T> values_;
};

}  // namespace

BareFrame::BareFrame(const std::function<void()>& drawFrame) {
    recording = &calls_;
    drawFrame();
    recording = nullptr;
}

void BareFrame::present() const {
    for (const auto& call : calls_) {
        call();
    }
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    return pass(real<SDL_RenderClear>(__func__), renderer);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    pass(real<SDL_RenderPresent>(__func__), renderer);
}

int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    return pass(real<SDL_SetRenderTarget>(__func__), renderer, texture);
}

int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode blendMode) {
    return pass(real<SDL_SetTextureBlendMode>(__func__), texture, blendMode);
}

int SDL_SetTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
    return pass(real<SDL_SetTextureColorMod>(__func__), texture, r, g, b);
}

int SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 alpha) {
    return pass(real<SDL_SetTextureAlphaMod>(__func__), texture, alpha);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                   const SDL_Rect* dstrect) {
    return pass(real<SDL_RenderCopy>(__func__), renderer, texture, Kept(srcrect), Kept(dstrect));
}

int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                      const SDL_FRect* dstrect, const double angle, const SDL_FPoint* center,
                      const SDL_RendererFlip flip) {
    return pass(real<SDL_RenderCopyExF>(__func__), renderer, texture, Kept(srcrect), Kept(dstrect),
                angle, Kept(center), flip);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int num_vertices, const int* indices, int num_indices) {
    return pass(real<SDL_RenderGeometry>(__func__), renderer, texture, Kept(vertices, num_vertices),
                num_vertices, Kept(indices, num_indices), num_indices);
}
