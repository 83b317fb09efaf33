#pragma once

#include "Classes/services/IpAndAreaTools.h"
#include "engine/runtime/Application.h"

/// Brings the game up on the engine. There is one, for the life of the program.
class AppDelegate : public engine::Application, public engine::Node {
public:
    bool onLaunched() override;
    void onEnteredBackground() override;
    void onEnteringForeground() override;

    virtual void onUpdateFinished(bool ok, void* data);
    /// The region check has finished.
    void test(engine::Node* sender, const bool* verdict);

private:
    IpAndAreaTools regionCheck;
};
