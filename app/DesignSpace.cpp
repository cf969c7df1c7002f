#include "app/DesignSpace.h"

#include <algorithm>

#include "engine/Director.h"

namespace tansyvale {

DesignSpace::DesignSpace(float anchorX)
    : winSize(engine::director().windowSize()),
      scaleX(winSize.width / 1024),
      scaleY(winSize.height / 768),
      scaleMin(std::min(scaleX, scaleY)),
      scaleAvg((scaleX + scaleY) / 2),
      anchorX_(anchorX) {}

}  // namespace tansyvale
