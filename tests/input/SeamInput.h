#ifndef TAMO_TESTS_INPUT_SEAMINPUT_H
#define TAMO_TESTS_INPUT_SEAMINPUT_H

#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

namespace input {

// Input against the recording fakes: every test starts with clean fakes and a settings
// document without an "Input" section.
class SeamInput : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The fake keyboard holds exactly these SDL key codes down.
    static void holdKeys(const std::vector<int>& keyCodes);
};

}

#endif
