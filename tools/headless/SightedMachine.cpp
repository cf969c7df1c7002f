/*
 * Builds a machine that draws into an offscreen SDL display of the given size, with SDL's file
 * access beside it.
 */
#include "engine/sdl/SdlDisplay.h"
#include "engine/sdl/SdlFiles.h"
#include "tools/headless/Machine.h"

namespace tansyvale::tools {

Machine sighted(Size window) {
    using namespace engine::sdl;
    return {std::make_unique<SdlDisplay>(window, SdlDisplay::Mode::offscreen),
            std::make_unique<SdlFiles>()};
}

}  // namespace tansyvale::tools
