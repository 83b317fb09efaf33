// Stand-ins for the outside world, which remember what the game asked of them.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/time/MainThread.h"

struct FakeAudio final : engine::Audio {
    /// The music that is playing or paused; empty if there is none.
    std::string music;
    bool loops = false;
    bool paused = false;
    std::vector<std::string> effects;

    void pauseMusic() override { paused = true; }
    void stopMusic() override { music.clear(); }
    void startMusic(const std::string& file, engine::Loop loop) override {
        music = file;
        loops = loop == engine::Loop::yes;
        paused = false;
    }
    void startEffect(const std::string& file) override { effects.push_back(file); }
};

struct FakeJava final : engine::Java {
    bool hasMethods = true;
    bool answer = false;
    std::vector<std::string> commands;

    bool has(const engine::JavaMethod& /*method*/) override { return hasMethods; }
    bool invoke(const engine::JavaMethod& /*method*/, const std::string& text) override {
        commands.push_back(text);
        return answer;
    }
};

/// Every request fails, with the next step.
struct FakeNetwork final : engine::Network {
    bool connected = true;

    void get(engine::HttpRequest request) override {
        engine::postToMainThread([request] { request.onResponse({.tag = request.tag}); });
    }
    bool isConnected() override { return connected; }
};

struct FakeSaveFile final : engine::SaveFile {
    engine::StoredValues flushed;

    engine::StoredValues load() override { return flushed; }
    bool commit(const engine::StoredValues& changes) override {
        for (const auto& [key, value] : changes) {
            flushed[key] = value;
        }
        return true;
    }
};
