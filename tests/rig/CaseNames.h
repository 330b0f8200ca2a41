#ifndef TAMO_TESTS_RIG_CASENAMES_H
#define TAMO_TESTS_RIG_CASENAMES_H

#include <gtest/gtest.h>

#include <string>

// Names for the cases of a parameterised table, so that a failing row names itself.
namespace rig {

// `text` as GoogleTest takes a case's name: letters and digits kept, a minus sign spelt out
// (so that -1 and 1 stay apart), every other run of characters one underscore, none at either
// end ("getPad(-1, 2)" is "getPad_minus1_2").
std::string caseName(const std::string& text);

// A table's rows name themselves by their `name` member.
template <class Case> std::string nameOfCase(const testing::TestParamInfo<Case>& info)
{
    return caseName(info.param.name);
}

}

#endif
