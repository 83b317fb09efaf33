// The engine's vocabulary for building screens, under the short names that the game uses.
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

namespace act = engine::act;

using engine::Color;
using engine::Point;
using engine::Rect;
using engine::Seconds;
using engine::Size;

using engine::kBlack;
using engine::kGrey;
using engine::kRed;
using engine::kWhite;

using engine::ColorLayer;
using engine::Label;
using engine::Layer;
using engine::Menu;
using engine::MenuItem;
using engine::Node;
using engine::Scene;
using engine::ScenePtr;
using engine::Sprite;
using engine::Swallow;

using engine::makeColorLayer;
using engine::makeImageItem;
using engine::makeMenu;
using engine::makeScene;
using engine::makeSprite;
using engine::makeTextItem;

using engine::formatText;
using engine::logDebug;
using engine::stage;
