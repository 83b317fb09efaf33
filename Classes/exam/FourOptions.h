#pragma once

#include "Classes/exam/Level.h"

/// The plain design: a question above four options, of which one is right.
class FourOptions : public Level {
protected:
    struct Content {
        const char* question;
        Options options;
        int rightTag;
        const char* explanation;
        const char* hint = "";
        OptionColumn column{};
    };

    bool build(const Content& content);
    void choose(Node& sender) override;

    // Where a question may leave the design.
    virtual void layOutQuestion(const char* text) { addQuestion(text); }
    virtual void layOutExplanation(const char* text) { addExplanation(text); }
    virtual void answerRight() { reveal(); }

private:
    int rightTag = 0;
};
