#pragma once
// The icon of each player skill, shown on the HUD's skill buttons and on the
// pause board's.
#include <string>
#include <string_view>

#include "shell/Constants.h"

namespace zandrel {

// Empty for an unknown skill id.
std::string skillIconPath(const Constants& C, std::string_view skill);

}  // namespace zandrel
