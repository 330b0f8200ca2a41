// Polygon as a game uses it: a value of up to 128 vertices filled by its operations.
#include "rig/Reports.h"
#include "rig/StderrCapture.h"

#include <Tamo/Polygon.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using Tamo::Polygon;
using Vec = Tamo::Vector2DTemplate<float>;

// Single precision on purpose: the angles handed to Polygon are floats, and the expected corners
// below are worked out from the same value.
constexpr float PI = 3.14159265f;
// An absolute bound. Coordinates here reach 110, where neighbouring floats lie about 7.6e-6 apart,
// so rounding in sine and cosine passes while a misplaced corner does not.
constexpr float TOLERANCE = 1e-4f;

// Angle 0 points along +x and a growing angle turns towards +y, in radians: with radius 5 about
// (20, 30), angle 0 gives (25, 30).
Vec corner(Vec center, float radius, float angle)
{
    return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
}

// One operation, or a chain of them, run on a new polygon. The length of `expected` is also the
// vertex count the polygon must report.
struct ShapeCase {
    const char* name;
    std::function<void(Polygon&)> build;
    std::vector<Vec> expected;
};

std::vector<ShapeCase> shapeCases()
{
    // The lambdas capture this point by value because they are called after the function has
    // returned.
    const Vec c(20.0f, 30.0f);
    const float step5 = 2 * PI / 5;
    return {
        {"square of regular polygon",
         [](Polygon& p) {
             // Corners at 0, 90, 270 and 180 degrees, so the order is 0, 1, 3, 2: the strip
             // alternates between the two sides and its two triangles fill the square.
             p.setRegularPolygon(4, {100, 100}, 10);
         },
         {{110, 100}, {100, 110}, {100, 90}, {90, 100}}},
        {"triangle corners at 0, 2pi/3, 4pi/3",
         [c](Polygon& p) { p.setRegularPolygon(3, c, 5); },
         {corner(c, 5, 0), corner(c, 5, 2 * PI / 3), corner(c, 5, 4 * PI / 3)}},
        {"pentagon in zig-zag order 0, 1, 4, 2, 3",
         [c](Polygon& p) { p.setRegularPolygon(5, c, 5); },
         {corner(c, 5, 0), corner(c, 5, step5), corner(c, 5, 4 * step5), corner(c, 5, 2 * step5),
          corner(c, 5, 3 * step5)}},
        {"one corner", [c](Polygon& p) { p.setRegularPolygon(1, c, 5); }, {{25, 30}}},
        {"two corners make a line", [c](Polygon& p) { p.setRegularPolygon(2, c, 5); }, {{25, 30}, {15, 30}}},
        {"rectangle in strip order",
         [](Polygon& p) { p.setRectangle(1.5f, 2.5f, 3, 4); },
         {{1.5f, 2.5f}, {4.5f, 2.5f}, {1.5f, 6.5f}, {4.5f, 6.5f}}},
        {"negative size mirrors the rectangle",
         [](Polygon& p) { p.setRectangle(10, 10, -2, -3); },
         {{10, 10}, {8, 10}, {10, 7}, {8, 7}}},
        {"translate moves every vertex in use",
         [](Polygon& p) {
             p.setRectangle(0, 0, 2, 2);
             p.translate({5, -1});
         },
         {{5, -1}, {7, -1}, {5, 1}, {7, 1}}},
        {"positive rotation turns clockwise on the screen",
         [](Polygon& p) {
             // A rectangle of no size puts its four vertices on the one point (10, 0), so a
             // quarter turn about the origin must bring them all to (0, 10).
             p.setRectangle(10, 0, 0, 0);
             p.rotate({0, 0}, PI / 2);
         },
         {{0, 10}, {0, 10}, {0, 10}, {0, 10}}},
        {"rotation about a point",
         [](Polygon& p) {
             p.setRectangle(0, 0, 2, 2);
             // Half a turn about the centre swaps opposite corners, (0, 0) with (2, 2), while each
             // vertex keeps its place in the order.
             p.rotate({1, 1}, PI);
         },
         {{2, 2}, {0, 2}, {2, 0}, {0, 0}}},
        {"scale about a point",
         [](Polygon& p) {
             p.setRectangle(0, 0, 2, 2);
             // Each distance from the centre is multiplied: x = 0 becomes 1 + (0 - 1) * 3 = -2,
             // and y = 0 becomes 1 + (0 - 1) * -0.5 = 1.5. The negative factor mirrors the shape
             // vertically.
             p.scale({1, 1}, 3, -0.5f);
         },
         {{-2, 1.5f}, {4, 1.5f}, {-2, 0.5f}, {4, 0.5f}}},
    };
}

TEST(Polygon, OperationsPlaceTheVerticesInStripOrder)
{
    for (const ShapeCase& c : shapeCases()) {
        SCOPED_TRACE(c.name);
        Polygon polygon;
        c.build(polygon);
        // A wrong count ends the test here, before positions are compared one by one.
        ASSERT_EQ(polygon.getVertexCount(), static_cast<int>(c.expected.size()));
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const Vec actual = polygon.getVertex(static_cast<int>(i)).position;
            EXPECT_NEAR(actual.x, c.expected[i].x, TOLERANCE) << "vertex " << i;
            EXPECT_NEAR(actual.y, c.expected[i].y, TOLERANCE) << "vertex " << i;
        }
    }
}

// Reads every vertex up to the capacity although the count is 0: vertices that are not in use
// still have defined values, and later tests compare whole objects on that basis.
TEST(Polygon, ANewPolygonHasNoVerticesInUseAndWhiteVerticesAtTheOrigin)
{
    const Polygon polygon;
    EXPECT_EQ(polygon.getVertexCount(), 0);
    for (int i = 0; i < Polygon::VERTEX_COUNT_MAX_; ++i) {
        const Polygon::Vertex& v = polygon.getVertex(i);
        ASSERT_EQ(v.position.x, 0.0f);
        ASSERT_EQ(v.position.y, 0.0f);
        ASSERT_EQ(v.color, Tamo::Color(0xFFFFFFFF));
        ASSERT_EQ(v.texturePosition[0], 0);
        ASSERT_EQ(v.texturePosition[1], 0);
    }
}

TEST(Polygon, RectangleTextureSetsTheCornersInTheRectanglesOrderAndNothingElse)
{
    Polygon polygon;
    polygon.setRectangle(1, 2, 3, 4);
    Polygon textured = polygon;
    textured.setRectangleTexture(8, 64, 8, 16);
    // Left and right are 8 and 8 + 8 = 16, top and bottom are 64 and 64 + 16 = 80, in the same
    // zig-zag order as the positions.
    const int expected[4][2] = {{8, 64}, {16, 64}, {8, 80}, {16, 80}};
    EXPECT_EQ(textured.getVertexCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(textured.getVertex(i).texturePosition[0], expected[i][0]);
        EXPECT_EQ(textured.getVertex(i).texturePosition[1], expected[i][1]);
        EXPECT_EQ(textured.getVertex(i).position.x, polygon.getVertex(i).position.x);
        EXPECT_EQ(textured.getVertex(i).position.y, polygon.getVertex(i).position.y);
    }
}

TEST(Polygon, IntegerAndFloatRectanglesOfTheSameValuesAreIdentical)
{
    Polygon fromInt;
    Polygon fromFloat;
    fromInt.setRectangle(3, 4, 5, 6);
    fromFloat.setRectangle(3.0f, 4.0f, 5, 6);
    // Compares the whole object, so the vertices beyond the first four must agree as well.
    EXPECT_EQ(std::memcmp(&fromInt, &fromFloat, sizeof(Polygon)), 0);
}

TEST(Polygon, SetColorColoursEveryVertexSoALargerShapeLaterIsColouredToo)
{
    Polygon polygon;
    polygon.setRectangle(0, 0, 1, 1);
    polygon.setColor(Tamo::Color(0x80123456));
    // Raises the count from 4 to the capacity after the colour was set. The check then covers two
    // things: setColor reached the unused vertices, and setting a shape leaves colours alone.
    polygon.setRegularPolygon(Polygon::VERTEX_COUNT_MAX_, {0, 0}, 1);
    for (int i = 0; i < Polygon::VERTEX_COUNT_MAX_; ++i) {
        ASSERT_EQ(polygon.getVertex(i).color, Tamo::Color(0x80123456)) << "vertex " << i;
    }
}

TEST(Polygon, MovingAPolygonWithoutVerticesInUseChangesNothing)
{
    const Polygon untouched;
    Polygon polygon;
    polygon.translate({5, 5});
    // The centre is away from the origin on purpose. Unused vertices lie at the origin, and
    // turning or scaling about the origin would leave them there even if they were wrongly
    // processed.
    polygon.rotate({1, 2}, 1.0f);
    polygon.scale({1, 2}, 3, 4);
    EXPECT_EQ(std::memcmp(&polygon, &untouched, sizeof(Polygon)), 0);
}

TEST(Polygon, CopiesHoldAllVerticesAndStayIndependent)
{
    Polygon original;
    original.setRegularPolygon(6, {1, 1}, 2);
    original.setColor(Tamo::Color(0xFF00FF00));
    Polygon copy;
    copy = original;
    EXPECT_EQ(std::memcmp(&copy, &original, sizeof(Polygon)), 0);
    copy.translate({1, 0});
    // Vertex 0 starts at x = 1 + 2 = 3, so the moved copy has 4 while the original must still have
    // 3.
    EXPECT_NE(copy.getVertex(0).position.x, original.getVertex(0).position.x);
}

TEST(Polygon, TheFullCapacityIsAcceptedWithoutAReport)
{
    // Starts before the polygon is touched, so that a report from any step is caught.
    rig::StderrCapture capture;
    Polygon polygon;
    polygon.setRegularPolygon(Polygon::VERTEX_COUNT_MAX_, {0, 0}, 1);
    EXPECT_EQ(polygon.getVertexCount(), Polygon::VERTEX_COUNT_MAX_);
    EXPECT_EQ(capture.text(), "");
}

// Beyond the capacity the report comes, and the shape is the 128-gon that fits.
TEST(Polygon, MoreCornersThanTheCapacityAreReportedAndGiveTheLargestShapeThatFits)
{
    // The first count that does not fit, a plainly larger one, and one whose double would no
    // longer fit in an int.
    for (int n : {129, 1000, 1 << 30}) {
        SCOPED_TRACE(n);
        rig::StderrCapture capture;
        Polygon polygon;
        polygon.setRegularPolygon(n, {50, 50}, 10);
        EXPECT_TRUE(rig::hasReport(capture.text(),
                                   "n <= VERTEX_COUNT_MAX_ && \"頂点の数が "
                                   "Tamo::Polygon::VERTEX_COUNT_MAX_ 以上に設定されました。\" "
                                   "(more vertices than Polygon::VERTEX_COUNT_MAX_)"));
        Polygon expected;
        expected.setRegularPolygon(Polygon::VERTEX_COUNT_MAX_, {50, 50}, 10);
        // Equal bytes show that the angle step also comes from the capacity. With n = 1000 and
        // steps of 2pi/1000, 128 corners would cover only about 46 degrees of the circle.
        EXPECT_EQ(std::memcmp(&polygon, &expected, sizeof(Polygon)), 0);
    }
}

TEST(Polygon, NoCornersOrANegativeCountGiveAnEmptyShapeAndTouchNoVertex)
{
    for (int n : {0, -1, -2, -128, -(1 << 30)}) {
        SCOPED_TRACE(n);
        Polygon polygon;
        // Gives the first four vertices positions other than the origin, so that a write to them
        // would show up against the copy.
        polygon.setRectangle(1, 2, 3, 4);
        Polygon before = polygon;
        polygon.setRegularPolygon(n, {0, 0}, 5);
        EXPECT_EQ(polygon.getVertexCount(), 0);
        for (int i = 0; i < Polygon::VERTEX_COUNT_MAX_; ++i) {
            ASSERT_EQ(polygon.getVertex(i).position.x, before.getVertex(i).position.x);
            ASSERT_EQ(polygon.getVertex(i).position.y, before.getVertex(i).position.y);
        }
    }
}

}
