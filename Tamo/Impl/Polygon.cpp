#include <Tamo/Polygon.h>

#include "Impl/Base/Precondition.h"

#include <algorithm>
#include <cmath>

namespace Tamo {

namespace {

// 2π as the single-precision value that the corner angles are measured with.
constexpr float FULL_TURN = 6.2831855f;

}

// The members' own constructors have already put every position at the origin and made every
// colour opaque white; only the texture positions are left to clear. A game may build a polygon
// for every sprite of every frame, so each of its fields is written once.
Polygon::Polygon() : vertexCount_(0)
{
    for (Vertex& vertex : vertices_) {
        vertex.texturePosition[0] = 0;
        vertex.texturePosition[1] = 0;
    }
}

Polygon& Polygon::operator=(const Polygon& other) = default;

void Polygon::setRectangle(float x, float y, int w, int h)
{
    const float right = x + static_cast<float>(w);
    const float bottom = y + static_cast<float>(h);
    vertexCount_ = 4;
    vertices_[0].position = {x, y};
    vertices_[1].position = {right, y};
    vertices_[2].position = {x, bottom};
    vertices_[3].position = {right, bottom};
}

void Polygon::setRectangle(int x, int y, int w, int h)
{
    setRectangle(static_cast<float>(x), static_cast<float>(y), w, h);
}

void Polygon::setRectangleTexture(int x, int y, int w, int h)
{
    const int corners[4][2] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
    for (int i = 0; i < 4; ++i) {
        vertices_[i].texturePosition[0] = corners[i][0];
        vertices_[i].texturePosition[1] = corners[i][1];
    }
}

void Polygon::setRegularPolygon(int n, Vector2f center, float radius)
{
    TAMO_CHECK(n <= VERTEX_COUNT_MAX_,
               u"n <= VERTEX_COUNT_MAX_ && \"頂点の数が Tamo::Polygon::VERTEX_COUNT_MAX_ 以上に設定されました。\"",
               "more vertices than Polygon::VERTEX_COUNT_MAX_");
    // Beyond the capacity the closest shape that fits is drawn: a 128-gon is already a
    // circle to the eye. No corners at all is an empty shape.
    n = std::min(n, VERTEX_COUNT_MAX_);
    if (n <= 0) {
        vertexCount_ = 0;
        return;
    }
    vertexCount_ = n;
    const float step = FULL_TURN / static_cast<float>(n);
    const auto corner = [&](int j) {
        const float angle = step * static_cast<float>(j);
        return center + Vector2f(std::cos(angle), std::sin(angle)) * radius;
    };
    // Zig-zag order 0, 1, n - 1, 2, n - 2, ... so that a triangle strip fills the shape.
    vertices_[0].position = center + Vector2f(radius, 0.0f);
    for (int k = 1, i = 1; k < (n + 1) / 2; ++k, i += 2) {
        vertices_[i].position = corner(k);
        vertices_[i + 1].position = corner(n - k);
    }
    if (n % 2 == 0) {
        vertices_[n - 1].position = center + Vector2f(-radius, 0.0f);
    }
}

void Polygon::setColor(Color color)
{
    for (Vertex& vertex : vertices_) {
        vertex.color = color;
    }
}

void Polygon::translate(Vector2f offset)
{
    for (int i = 0; i < vertexCount_; ++i) {
        vertices_[i].position += offset;
    }
}

void Polygon::rotate(Vector2f center, float angle)
{
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    for (int i = 0; i < vertexCount_; ++i) {
        const Vector2f d = vertices_[i].position - center;
        vertices_[i].position = center + Vector2f(d.x * cosine - d.y * sine, d.x * sine + d.y * cosine);
    }
}

void Polygon::scale(Vector2f center, float scaleX, float scaleY)
{
    for (int i = 0; i < vertexCount_; ++i) {
        const Vector2f d = vertices_[i].position - center;
        vertices_[i].position = center + Vector2f(d.x * scaleX, d.y * scaleY);
    }
}

}
