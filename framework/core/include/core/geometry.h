#pragma once

#include <algorithm>

// Points and rectangles in cells: columns (X) then rows (Y). A rectangle's
// corner B is exclusive, so (0, 0)-(80, 25) covers 80 columns and 25 rows.
struct TPoint {
    int X = 0;
    int Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
    TPoint& operator+=(const TPoint& o) {
        X += o.X;
        Y += o.Y;
        return *this;
    }
    TPoint& operator-=(const TPoint& o) {
        X -= o.X;
        Y -= o.Y;
        return *this;
    }
    friend TPoint operator+(TPoint a, const TPoint& b) { return a += b; }
    friend TPoint operator-(TPoint a, const TPoint& b) { return a -= b; }
};

struct TRect {
    TPoint A;
    TPoint B;

    TRect() = default;
    TRect(int ax, int ay, int bx, int by) : A{ax, ay}, B{bx, by} {}
    TRect(TPoint a, TPoint b) : A(a), B(b) {}

    friend bool operator==(const TRect&, const TRect&) = default;

    // Shifts the rectangle by (dx, dy).
    TRect& Move(int dx, int dy) {
        A.X += dx;
        A.Y += dy;
        B.X += dx;
        B.Y += dy;
        return *this;
    }
    // Widens the rectangle by dx on the left and right and dy at top and bottom.
    TRect& Grow(int dx, int dy) {
        A.X -= dx;
        A.Y -= dy;
        B.X += dx;
        B.Y += dy;
        return *this;
    }
    // Keeps only the part that lies inside r.
    TRect& Intersect(const TRect& r) {
        A.X = std::max(A.X, r.A.X);
        A.Y = std::max(A.Y, r.A.Y);
        B.X = std::min(B.X, r.B.X);
        B.Y = std::min(B.Y, r.B.Y);
        return *this;
    }
    // Becomes the smallest rectangle that holds both.
    TRect& Union(const TRect& r) {
        A.X = std::min(A.X, r.A.X);
        A.Y = std::min(A.Y, r.A.Y);
        B.X = std::max(B.X, r.B.X);
        B.Y = std::max(B.Y, r.B.Y);
        return *this;
    }
    bool Contains(const TPoint& p) const { return p.X >= A.X && p.X < B.X && p.Y >= A.Y && p.Y < B.Y; }
    bool Empty() const { return A.X >= B.X || A.Y >= B.Y; }
    int Width() const { return B.X - A.X; }
    int Height() const { return B.Y - A.Y; }
};
