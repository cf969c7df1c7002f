#pragma once

#include "engine/Platform.h"

namespace engine::sdl {

/// Opens an SDL window with an OpenGL ES 2.0 context.
class SdlDisplay final : public Display {
public:
    enum class Mode {
        window,
        fullscreen,  ///< takes the size of the desktop
        offscreen,   ///< needs no display
    };

    SdlDisplay(Size size, Mode mode) : size_(size), mode_(mode) {}

    std::unique_ptr<View> openView(const std::string& title,
                                   const ContextAttributes& attributes) override;

private:
    Size size_;
    Mode mode_;
};

}  // namespace engine::sdl
