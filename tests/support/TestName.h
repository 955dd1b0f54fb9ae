#pragma once
// A parameterised case's label as a test name that gtest accepts and that
// `ctest -R` can pick: letters and digits kept as they are, every other run
// of characters one '_'. An empty label is "Empty".
#include <cctype>
#include <string>
#include <string_view>

namespace test_support {

inline std::string testName(std::string_view label) {
    std::string out;
    for (char ch : label) {
        if (std::isalnum(static_cast<unsigned char>(ch)))
            out += ch;
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "Empty" : out;
}

}  // namespace test_support
