/*
 * Arithmetic on x and y separately, giving a new vector except for +=, which changes its left
 * operand.
 */
#ifndef TAMO_VECTOR2DTEMPLATE_H
#define TAMO_VECTOR2DTEMPLATE_H

namespace Tamo {

/// A position or offset in pixels (x to the right, y down), passed by value.
template <typename T> class Vector2DTemplate {
public:
    T x;
    T y;

    constexpr Vector2DTemplate() : x(0), y(0) {}
    constexpr Vector2DTemplate(T initialX, T initialY) : x(initialX), y(initialY) {}

    constexpr Vector2DTemplate operator+(Vector2DTemplate other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2DTemplate operator-(Vector2DTemplate other) const { return {x - other.x, y - other.y}; }
    // The factor has type T, so a Vector2i scales by whole numbers only: 1.5f converts to 1 and
    // (3, 4) stays (3, 4).
    constexpr Vector2DTemplate operator*(T factor) const { return {x * factor, y * factor}; }

    Vector2DTemplate& operator+=(Vector2DTemplate other)
    {
        x += other.x;
        y += other.y;
        return *this;
    }
};

using Vector2f = Vector2DTemplate<float>;
using Vector2i = Vector2DTemplate<int>;

}

#endif
