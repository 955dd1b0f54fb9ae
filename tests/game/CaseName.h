#pragma once
// Names parameterised cases after their `what`.
#include <gtest/gtest.h>

#include <string>

#include "support/TestName.h"

namespace zandrel::testing {

struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return test_support::testName(info.param.what);
    }
};

}  // namespace zandrel::testing
