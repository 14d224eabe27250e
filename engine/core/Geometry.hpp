#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// Axis-aligned rectangle. An empty rectangle is the identity of unite(), so
// bounds of objects that draw nothing do not drag a union towards the origin.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool empty = true;

    static Rect of(double x, double y, double w, double h) { return {x, y, w, h, false}; }

    double right() const { return x + width; }
    double bottom() const { return y + height; }

    bool contains(Point p) const {
        return !empty && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }

    bool intersects(const Rect& o) const {
        return !empty && !o.empty && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }

    Rect unite(const Rect& o) const {
        if (empty) return o;
        if (o.empty) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return of(l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t);
    }

    Rect intersect(const Rect& o) const {
        if (!intersects(o)) return {};
        double l = std::max(x, o.x), t = std::max(y, o.y);
        return of(l, t, std::min(right(), o.right()) - l, std::min(bottom(), o.bottom()) - t);
    }

    Rect grown(double d) const { return empty ? *this : of(x - d, y - d, width + 2 * d, height + 2 * d); }

    Rect including(Point p) const { return unite(of(p.x, p.y, 0, 0)); }
};

// Affine transform mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    bool operator==(const Matrix&) const = default;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    // Scale, then rotate (degrees, clockwise on screen since y points down), then translate.
    static Matrix compose(double x, double y, double sx, double sy, double rotationDeg) {
        // Most objects never turn, and hit tests compose every matrix on a path.
        if (rotationDeg == 0) return {sx, 0, 0, sy, x, y};
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }

    // this * o: apply o first, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    double determinant() const { return a * d - b * c; }

    Matrix inverted() const {
        double det = determinant();
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    Rect apply(const Rect& r) const {
        if (r.empty) return r;
        Rect out = Rect::of(apply(Point{r.x, r.y}).x, apply(Point{r.x, r.y}).y, 0, 0);
        out = out.including(apply(Point{r.right(), r.y}));
        out = out.including(apply(Point{r.x, r.bottom()}));
        return out.including(apply(Point{r.right(), r.bottom()}));
    }

    bool sameLinearPart(const Matrix& o, double eps = 1e-9) const {
        return std::abs(a - o.a) < eps && std::abs(b - o.b) < eps && std::abs(c - o.c) < eps &&
               std::abs(d - o.d) < eps;
    }
};

}  // namespace engine
