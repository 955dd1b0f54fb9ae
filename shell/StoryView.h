#pragma once
// The story page's record: its page dots, which the story logic moves.
#include <vector>

#include "engine/DisplayObject.h"

namespace zandrel {

// A row of dots, one per page in order, and the highlight over the current one.
struct Pagination {
    std::vector<engine::Handle<engine::Image>> dotsOut;
    engine::Handle<engine::Image> dotOver;
};

struct StoryView {
    Pagination pagination;
};

}  // namespace zandrel
