#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// A node that shows what has been drawn into it. It starts transparent, and then costs nothing.
class RenderTexture : public Node {
public:
    /// The size is cut to whole pixels.
    explicit RenderTexture(Size size);

    Size size() const override { return size_; }

    /// Fills it with opaque black. Translucent sprites leave it opaque; only erasing does not.
    void clearToBlack();
    /// Draws the nodes with their children, now and in this order, each where its parent has it.
    void paint(const std::vector<Node*>& nodes, ColourMask mask = ColourMask::all);
    /// Writes it as a PNG into the writable directory. Says whether that worked.
    [[nodiscard]] bool save(const std::string& fileName);

protected:
    void draw(Canvas& canvas, const Transform& toCanvas) override;

private:
    Surface& surface();

    Size size_;
    std::unique_ptr<Surface> surface_;
    /// Colours drawn over transparency are premultiplied; erased opaque ones are not.
    Blend blend_ = Blend::premultiplied;
    std::optional<Rect> erased_;
    std::vector<Patch> patches_;
};

}  // namespace engine
