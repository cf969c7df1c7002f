/*
 * Keeps a surface that nodes are painted into and shows it as a picture. The surface is created
 * when first needed, and until then draw() adds nothing. clearToBlack() sets the blend to straight
 * and forgets the erased box, paint() widens that box, and draw() uses both to tell opaque areas
 * from translucent ones.
 */
#include "engine/RenderTexture.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Divides each colour by alpha, rounding to nearest: 64 at alpha 128 becomes 128. The cap catches
// a channel larger than its alpha, and fully transparent pixels are skipped because they would
// divide by zero.
void unpremultiply(Image& image) {
    for (Colour& pixel : image.pixels) {
        if (pixel.alpha == 0) continue;
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
            *channel =
                std::uint8_t(std::min((*channel * 255 + pixel.alpha / 2) / pixel.alpha, 255));
        }
    }
}

}  // namespace

RenderTexture::RenderTexture(Size size) : size_{std::trunc(size.width), std::trunc(size.height)} {}

Surface& RenderTexture::surface() {
    if (!surface_) {
        surface_ = director().renderer().createTarget(int(size_.width), int(size_.height));
    }
    return *surface_;
}

void RenderTexture::clearToBlack() {
    director().renderer().clear(&surface(), kOpaqueBlack);
    blend_ = Blend::straight;
    erased_.reset();
}

void RenderTexture::paint(const std::vector<Node*>& nodes, ColourMask mask) {
    Canvas canvas(size_, Canvas::Target::texture);
    for (Node* node : nodes) node->visit(canvas, {});
    // One box joins the erasures since the last clearToBlack(), so it may also cover pixels that
    // are still opaque.
    if (const auto& box = canvas.erased()) erased_ = box->joined(erased_.value_or(*box));
    director().renderer().draw(&surface(), canvas.finish(), mask);
}

bool RenderTexture::save(const std::string& fileName) {
    Image image = director().renderer().read(&surface());
    // The PNG writer expects straight alpha, which the pixels already have after clearToBlack().
    if (blend_ == Blend::premultiplied) unpremultiply(image);
    const auto file = director().platform().writableDirectory / fileName;
    const bool saved = director().platform().files.replaceWithPng(file, image);
    if (!saved) warn("cannot write " + file.string());
    return saved;
}

void RenderTexture::draw(Canvas& canvas, const Transform& toCanvas) {
    if (!surface_) return;

    // A snapshot is opaque all round what has been erased, and hides the room there.
    const Rect whole = Rect::from({}, size_);
    const Rect translucent = blend_ == Blend::straight ? erased_.value_or(Rect{}) : whole;
    std::vector<Rect> opaque;
    cutOut(whole, translucent, opaque);
    patches_.clear();
    for (const Rect& area : opaque) patches_.push_back({area, true});
    // The overlap trims an erased box that reaches past the edge; with nothing erased it is empty
    // and adds no patch.
    if (const Rect area = whole.overlap(translucent); !area.empty()) {
        patches_.push_back({area, false});
    }
    canvas.add({surface_.get(), size_, patches_, toCanvas, std::uint8_t(opacity()), blend_});
}

}  // namespace engine
