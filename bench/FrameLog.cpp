// Preloaded into a program, this writes "[frame] RENDERER" after every frame that it presents. The
// game is thereby measured as it ships, and by the same means as its floor.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

namespace {

/// SDL is not linked, so that the program still pays for loading it.
template <class Function>
Function* fromSdl(const char* name) {
    return reinterpret_cast<Function*>(dlsym(dlopen("libSDL2-2.0.so.0", RTLD_LAZY), name));
}

}  // namespace

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static auto* const present = fromSdl<decltype(SDL_RenderPresent)>("SDL_RenderPresent");
    static auto* const describe = fromSdl<decltype(SDL_GetRendererInfo)>("SDL_GetRendererInfo");
    present(renderer);
    SDL_RendererInfo info{};
    describe(renderer, &info);
    std::fprintf(stderr, "[frame] %s\n", info.name);
}
