#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Platform.h"

namespace tansyvale::tools {

using engine::Rect;
using engine::Size;
using engine::Vec2;

/// What a game without a window runs on.
struct Machine {
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Files> files;
    std::filesystem::path assetDirectory = TANSYVALE_ASSETS;
};

/// Knows each picture's size and nothing more: it decodes nothing, draws nothing and needs no
/// library. A whole room is played in a few milliseconds.
Machine blind(Size window = {1024, 768});

/// The real decoders and the real renderer, off screen. Not in the cross build.
Machine sighted(Size window = {1024, 768});

/// The box around what is drawn in a picture, in pixels from its lower-left corner.
Rect inkOf(const std::string& picture);

}  // namespace tansyvale::tools
