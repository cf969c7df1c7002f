#pragma once

#include "engine/Node.h"

namespace engine {

/// Shows its children on a sheet of tiles, as large as the window, that waves in three dimensions.
class WaveGrid : public Node {
public:
    WaveGrid(int columns, int rows) : columns_(columns), rows_(rows) {}

    /// An action for this grid: so many waves pass, lifting it `amplitude` pixels towards the eye.
    Action waves(Seconds duration, int count, float amplitude);

    void visit(Canvas& canvas, const Transform& parentToCanvas) override;

private:
    int columns_;
    int rows_;
    float phase_ = 0;
    float amplitude_ = 0;
};

}  // namespace engine
