// The public headers as a strict game includes them: they must compile without a warning
// under -Wshadow and the like, since such games build with -Werror.
#include <Tamo/AudioMgr.h>
#include <Tamo/Color.h>
#include <Tamo/GraphicMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/MusicMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/SoundMgr.h>
#include <Tamo/Sprite.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>
#include <Tamo/Vector2DTemplate.h>
#include <Tamo/Version.h>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

static_assert(std::is_same_v<Tamo::Vector2f, Tamo::Vector2DTemplate<float>>);
static_assert(std::is_same_v<Tamo::Vector2i, Tamo::Vector2DTemplate<int>>);

TEST(PublicHeaders, TheVectorAliasesAddAndScaleInTheirOwnType)
{
    constexpr Tamo::Vector2i sum = Tamo::Vector2i(3, 4) + Tamo::Vector2i(1, -2);
    EXPECT_EQ(sum.x, 4);
    EXPECT_EQ(sum.y, 2);
    constexpr Tamo::Vector2f scaled = Tamo::Vector2f(1.5f, -2.0f) * 2.0f;
    EXPECT_EQ(scaled.x, 3.0f);
    EXPECT_EQ(scaled.y, -4.0f);
}

// A game compares the version it was built with against the library it runs with; both
// must spell the same three numbers, and this test's library is the one of its headers.
TEST(PublicHeaders, TheVersionNumbersSpellTheVersionStringThatTheLibraryAnswers)
{
    const std::string numbers = std::to_string(TAMO_VERSION_MAJOR) + "." + std::to_string(TAMO_VERSION_MINOR) + "."
        + std::to_string(TAMO_VERSION_PATCH);
    EXPECT_EQ(numbers, TAMO_VERSION_STRING);
    EXPECT_EQ(std::string(Tamo::getVersion()), TAMO_VERSION_STRING);
}

}
