#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// A node that shows a picture and has that picture's size.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture);

    /// The file of the picture that it shows.
    const std::string& picture() const { return texture_->name(); }
    /// Shows another picture. The box takes its size and the crop is dropped; the scale stays, and
    /// so does the share that showLeftPart() set, now of the new picture.
    void setPicture(const std::string& picture);
    void setTexture(std::shared_ptr<Texture> texture);
    /// Shows only this much of an opaque picture, from its top left. Beyond it, its edges run on.
    void crop(Size size);
    /// Draws only the left part of its picture, in place: none of it at 0, all of it at 1. The box
    /// stays the whole picture's. A cropped sprite draws its crop whatever the share, which shows
    /// only once a new picture has dropped the crop.
    void showLeftPart(float fraction);
    float leftPartShown() const { return leftPartShown_; }
    /// Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { flipped_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

    Size size() const override;
    /// From the pixels of its picture to its own space.
    Transform pictureToNode() const;

protected:
    void draw(Canvas& canvas, const Transform& toCanvas) override;

private:
    /// The parts of its picture that it draws.
    std::span<const Patch> shownPatches();

    std::shared_ptr<Texture> texture_;
    std::optional<Patch> crop_;
    float leftPartShown_ = 1;
    std::vector<Patch> leftPart_;  ///< what is drawn of the picture while only part of it is
    bool flipped_ = false;
    Blend blend_ = Blend::premultiplied;
};

}  // namespace engine
