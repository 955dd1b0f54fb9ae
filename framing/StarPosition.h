#pragma once
// Where one awarded star of the star board settles: the board hands one per
// awarded star, in star order, to the star bursts.

namespace zandrel {

struct StarPosition {
    double posX = 0;
    double posY = 0;
};

}  // namespace zandrel
