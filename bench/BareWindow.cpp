// The native half of the Java class `BareWindow`.
#include <SDL.h>
#include <jni.h>

// Opens a plain SDL window, presents one cleared frame, then blocks the calling Java thread until
// a quit event arrives or waiting fails, and shuts SDL down.
extern "C" JNIEXPORT void JNICALL Java_BareWindow_show(JNIEnv*, jclass, jint width, jint height) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
