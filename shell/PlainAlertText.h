#pragma once
// Outside text (a network's answer) made fit to show in an alert.
#include <cstddef>
#include <string>
#include <string_view>

namespace zandrel {

// Plain characters only: tabs and line breaks become blanks, other control
// characters and bytes that are no well-formed UTF-8 are dropped; at most
// `most` characters are kept.
std::string plainAlertText(std::string_view text, std::size_t most);

}  // namespace zandrel
