#pragma once

#include <gmock/gmock.h>

#include "tests/support/Rig.h"

/// The engine with an empty scene on stage, and a diary for callbacks to write in.
class EmptyStage : public testing::Test, protected Rig {
protected:
    using Diary = std::vector<std::string>;

    EmptyStage() { show(std::make_unique<Scene>()); }
    // The scene may write to the diary as it leaves.
    ~EmptyStage() override { stage().clear(); }

    static Scene& scene() { return *stage().scene(); }

    /// A callback, for any arguments, that writes this entry.
    auto note(const std::string& entry) {
        return [this, entry](auto&&...) { diary.push_back(entry); };
    }
    /// The entries since the diary was last read.
    Diary news() { return std::exchange(diary, {}); }

    Diary diary;
};

/// A node that is placed by its centre and shows nothing.
inline std::unique_ptr<Node> makeBox(Size size) {
    auto box = std::make_unique<Node>();
    box->setSize(size);
    return box;
}
