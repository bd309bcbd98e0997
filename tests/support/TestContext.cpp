// Gives every test a GameServices context of its own: the managers and
// controllers a test makes end with it, and every port starts at its default,
// so no test sees what another left behind.

#include <gtest/gtest.h>

#include <memory>

#include "game/services/GameServices.h"

namespace {

class ContextPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        context_ = std::make_unique<dvk::GameServices>();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { context_.reset(); }

private:
    std::unique_ptr<dvk::GameServices> context_;
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ContextPerTest);
    return true;
}();

}  // namespace
