#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Classes/ui/Screen.h"
#include "Classes/ui/Widgets.h"

/// One sheet of the registration form. A page makes way for the next by emptying itself and taking
/// that as its only child, so all of them leave the stage together with their scene.
class Page : public Layer, protected Viewport {
protected:
    using Maker = std::function<std::unique_ptr<Layer>()>;

    void addPaper();
    /// The title stands `lift` above the paper's middle.
    Label& addTitle(std::string_view text, float lift);
    /// Shows the balance, which `GameConfig` keeps up to date.
    void addCoinLine();

    /// The button whose callback calls this may be among the things that go.
    void clear();
    void turnTo(const Maker& next, int z);

    void onLeaveStage() override;

private:
    void withdrawCoinLine();

    Label* coinLabel = nullptr;
};
