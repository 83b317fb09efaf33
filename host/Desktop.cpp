// The native half of the Java class `Desktop`: what a phone would provide around the game.
#include <csignal>
#include <cstdlib>
#include <exception>
#include <random>

#include "Classes/services/AndroidHelper.h"
#include "Classes/services/GameConfig.h"
#include "Classes/services/IpAndAreaTools.h"
#include "Classes/services/Keys.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/base/Log.h"
#include "engine/java/jni/JniJava.h"
#include "engine/network/curl/CurlNetwork.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/sqlite/SqliteSaveFile.h"
#include "engine/time/MainThread.h"
#include "engine/window/sdl/SdlWindow.h"
#include "host/Main.h"
#include "host/Toast.h"

namespace {

constexpr const char* kTitle = "歪题考场";
constexpr const char* kFont = "word.ttf";
/// The screens are laid out for these two shapes and all between.
constexpr engine::Size kPhone{640, 1136};
// Both shapes are 1136 high, so a shape between them varies in width alone, from 640 to 852.
constexpr engine::Size kTablet{852, 1136};

struct Launch {
    std::string assetFolder;
    std::string dataFolder;
    // Set only when Java gives a width above zero; the height plays no part in that choice.
    std::optional<engine::PixelSize> windowSize;
    IpAndAreaTools::Hosts hosts;
    bool hiddenSwitch;
};

// A null result from the helper becomes an empty string. Otherwise the bytes are copied into the
// returned string before their owner releases them.
std::string textOf(JNIEnv* env, jstring text) {
    const auto bytes = AndroidHelper::jstringToChar(env, text);
    return bytes ? bytes.get() : "";
}

void quitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        // A lambda without captures converts to the plain function pointer that std::signal takes.
        // It replaces the default action, which would end the process without running the
        // destructors of what `play` holds.
        std::signal(signal, [](int) { engine::SdlWindow::requestQuit(); });
    }
}

// Builds the services, launches the application on them and runs the window's loop. The locals are
// destroyed in reverse order, so the runtime goes before the services that it was handed, and the
// window goes last. False means that the application refused to launch.
bool play(const Launch& launch, engine::Application& application) {
    quitOnSignals();
    // Without a fresh seed std::rand would give the same sequence in every run.
    std::srand(std::random_device{}());
    IpAndAreaTools::setHosts(launch.hosts);

    engine::SdlWindow window({.title = kTitle, .shape = kPhone, .size = launch.windowSize});
    engine::Assets assets(launch.assetFolder, kFont);
    engine::SdlAudio audio(assets);
    engine::JniJava java;
    engine::CurlNetwork network;
    engine::SqliteSaveFile saveFile(launch.dataFolder);
    engine::Runtime runtime({assets, audio, java, network, saveFile});
    engine::stage().setView({kTitle, engine::shapeBetween(kPhone, kTablet, window.openingSize())});

    // Subscribed before the launch, so that the switch is off before any screen hears the news.
    engine::Notifications::Subscription switchOff;
    // The handle is declared outside this block, so that the subscription can last until `play`
    // returns.
    if (!launch.hiddenSwitch) {
        switchOff = engine::notifications().observe(
            notice::kJump, [] { GameConfig::getInstance().setIsHidden(false); });
    }
    if (!application.onLaunched()) {
        return false;
    }
    window.run(application);
    return true;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_vornhelix_RuBiToNa_Desktop_play(
    JNIEnv* env, jobject desktop, jstring assetFolder, jstring dataFolder, jint width, jint height,
    jstring ipEchoHost, jstring geolocationHost, jboolean hiddenSwitch, jboolean verbose) {
    // An exception must not unwind into the virtual machine.
    try {
        engine::setVerbose(verbose == JNI_TRUE);
        const Launch launch{
            .assetFolder = textOf(env, assetFolder),
            .dataFolder = textOf(env, dataFolder),
            .windowSize =
                width > 0 ? std::optional(engine::PixelSize{width, height}) : std::nullopt,
            .hosts = {textOf(env, ipEchoHost), textOf(env, geolocationHost)},
            .hiddenSwitch = hiddenSwitch == JNI_TRUE,
        };
        return play(launch, applicationInit(env, desktop)) ? JNI_TRUE : JNI_FALSE;
    } catch (const std::exception& failure) {
        engine::logError("%s", failure.what());
        return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_vornhelix_RuBiToNa_Desktop_toast(JNIEnv* env, jclass,
                                                                 jstring message) {
    // The text is read here, because `env` belongs to the calling thread and `message` is a local
    // reference that ends with this call. The closure carries its own copy to the main thread.
    engine::postToMainThread([text = textOf(env, message)] {
        engine::logDebug("[host] toast %s", text.c_str());
        showToast(text, engine::assets().font(kFont));
    });
}

JNIEXPORT void JNICALL Java_com_vornhelix_RuBiToNa_Desktop_log(JNIEnv* env, jclass, jstring line) {
    engine::logDebug("[host] %s", textOf(env, line).c_str());
}

}  // extern "C"
