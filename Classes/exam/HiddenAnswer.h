#pragma once

#include "Classes/exam/Level.h"

/// A question whose four options are all decoys: the answer is a piece of the question itself.
class HiddenAnswer : public Level {
protected:
    static constexpr int kTargetTag = 5;

    /// Where the target lives. Among the options, it goes dead with them at the first tap.
    enum class TargetMenu { own, options };

    struct Content {
        const char* question;
        float questionSize = 36;
        /// Moves the question to the right.
        float indent = 0;
        std::unique_ptr<MenuItem> target;
        Point targetPlace;
        TargetMenu targetMenu = TargetMenu::own;
        Options options;
        const char* explanation;
        const char* hint;
        OptionColumn column{};
    };

    bool build(Content content);
    void choose(Node& sender) override;

    /// A target that looks like the text around it.
    static std::unique_ptr<MenuItem> word(std::string_view text, float size = 36);

    MenuItem* targetItem = nullptr;
};
