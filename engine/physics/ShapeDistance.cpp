/*
 * Finds the nearest points of two cores. A point core is solved directly; other pairs go through a
 * GJK search over the difference of the cores, whose distance from the origin is the distance
 * wanted. The search holds a simplex of one to four support points, reduces it to the part nearest
 * the origin, and asks for a new point further towards the origin until none helps. Weights found
 * on the difference then give the matching point on each core.
 */
#include "engine/physics/ShapeDistance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ot {

namespace {

constexpr int kMaxIterations = 64;
constexpr double kRelativeTolerance = 1e-12;
// Being squared, this means a distance below 1e-10.
constexpr double kTouching = 1e-20;  // squared distance taken as contact

struct Vertex {
    DVec3 w;  // a - b, a point of the difference of the two cores
    DVec3 a;
    DVec3 b;
};

// The closest point of a simplex of the difference to the origin, as weights on its vertices.
struct Simplex {
    Vertex v[4];
    double weight[4] = {1, 0, 0, 0};
    int count = 0;

    DVec3 closest() const {
        DVec3 p;
        for (int i = 0; i < count; ++i) p += v[i].w * weight[i];
        return p;
    }
    // Copies before writing because kept indices may come in any order: keeping {0, 3, 1} in place
    // would overwrite vertex 1 before it was moved to slot 2.
    void keep(std::initializer_list<int> indices, std::initializer_list<double> weights) {
        Vertex kept[4];
        double w[4];
        int n = 0;
        auto wi = weights.begin();
        for (int i : indices) {
            kept[n] = v[i];
            w[n] = *wi++;
            ++n;
        }
        for (int i = 0; i < n; ++i) {
            v[i] = kept[i];
            weight[i] = w[i];
        }
        count = n;
    }
};

// Projects the origin on the segment and clamps to its ends. From (-1, 1, 0) to (3, 1, 0), t is 4
// / 16 = 0.25, so the weights are 0.75 and 0.25 and the closest point is (0, 1, 0). Coinciding
// ends give t = 0 and keep i0.
void reduceSegment(Simplex& s, int i0, int i1) {
    const DVec3 a = s.v[i0].w;
    const DVec3 ab = s.v[i1].w - a;
    const double len2 = ab.lengthSq();
    const double t = len2 > 0.0 ? -DVec3::dot(a, ab) / len2 : 0.0;
    if (t <= 0.0) {
        s.keep({i0}, {1.0});
    } else if (t >= 1.0) {
        s.keep({i1}, {1.0});
    } else {
        s.keep({i0, i1}, {1.0 - t, t});
    }
}

// Region tests on the triangle's Voronoi regions around the origin.
void reduceTriangle(Simplex& s, int ia, int ib, int ic) {
    const DVec3 a = s.v[ia].w, b = s.v[ib].w, c = s.v[ic].w;
    const DVec3 ab = b - a, ac = c - a;
    // Each d is the way from a corner to the origin, measured along ab or ac. Both at or below
    // zero here means the origin lies behind a on both edges, so a alone is nearest.
    const double d1 = -DVec3::dot(ab, a), d2 = -DVec3::dot(ac, a);
    if (d1 <= 0.0 && d2 <= 0.0) return s.keep({ia}, {1.0});
    const double d3 = -DVec3::dot(ab, b), d4 = -DVec3::dot(ac, b);
    if (d3 >= 0.0 && d4 <= d3) return s.keep({ib}, {1.0});
    // vc, vb and va are the unscaled weights of c, b and a; one at or below zero puts the origin
    // on the outer side of the opposite edge.
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0) {
        const double t = d1 / (d1 - d3);
        return s.keep({ia, ib}, {1.0 - t, t});
    }
    const double d5 = -DVec3::dot(ab, c), d6 = -DVec3::dot(ac, c);
    if (d6 >= 0.0 && d5 <= d6) return s.keep({ic}, {1.0});
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0) {
        const double t = d2 / (d2 - d6);
        return s.keep({ia, ic}, {1.0 - t, t});
    }
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && (d4 - d3) >= 0.0 && (d5 - d6) >= 0.0) {
        const double t = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return s.keep({ib, ic}, {1.0 - t, t});
    }
    const double sum = va + vb + vc;
    if (sum <= 0.0) {
        // Flat triangle: its nearest point lies on the longest edge.
        return reduceSegment(s, ia, (b - a).lengthSq() > (c - a).lengthSq() ? ib : ic);
    }
    // Dividing by the sum makes the three weights add up to 1.
    const double v = vb / sum, w = vc / sum;
    s.keep({ia, ib, ic}, {1.0 - v - w, v, w});
}

// True when the origin and `opposite` lie on different sides of the face (a, b, c); a flat
// tetrahedron counts every face as facing the origin.
bool originOutsideFace(const DVec3& a, const DVec3& b, const DVec3& c, const DVec3& opposite) {
    const DVec3 n = DVec3::cross(b - a, c - a);
    const double signOrigin = -DVec3::dot(a, n);
    const double signOpposite = DVec3::dot(opposite - a, n);
    // Divided through by the squared length of n, this compares the height of `opposite` above the
    // face with 1e-12 times the length of n. Below that the sign is mostly rounding and cannot
    // tell the sides apart.
    if (signOpposite * signOpposite <= 1e-24 * n.lengthSq() * n.lengthSq()) return true;
    return signOrigin * signOpposite < 0.0;
}

// False when the origin is inside the tetrahedron: the cores overlap.
bool reduceTetrahedron(Simplex& s) {
    // Three corners of a face, then the vertex opposite it.
    static constexpr int kFaces[4][4] = {{0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {1, 3, 2, 0}};
    bool outsideAny = false;
    double best = std::numeric_limits<double>::infinity();
    Simplex bestSimplex;
    for (const auto& f : kFaces) {
        if (!originOutsideFace(s.v[f[0]].w, s.v[f[1]].w, s.v[f[2]].w, s.v[f[3]].w)) continue;
        outsideAny = true;
        // Each face is reduced on its own copy, since the reduction drops vertices the other faces
        // still need.
        Simplex face = s;
        reduceTriangle(face, f[0], f[1], f[2]);
        const double d = face.closest().lengthSq();
        if (d < best) {
            best = d;
            bestSimplex = face;
        }
    }
    if (!outsideAny) return false;  // weights are left to the caller
    s = bestSimplex;
    return true;
}

bool reduce(Simplex& s) {
    switch (s.count) {
        case 1:
            s.weight[0] = 1.0;
            return true;
        case 2:
            reduceSegment(s, 0, 1);
            return true;
        case 3:
            reduceTriangle(s, 0, 1, 2);
            return true;
        default:
            return reduceTetrahedron(s);
    }
}

ShapeDistance::Result resultOf(const Simplex& s, double distance) {
    ShapeDistance::Result r;
    r.distance = distance;
    for (int i = 0; i < s.count; ++i) {
        r.onA += s.v[i].a * s.weight[i];
        r.onB += s.v[i].b * s.weight[i];
    }
    // The weighted sums can differ by rounding, while a zero distance promises equal points.
    if (distance == 0.0) r.onB = r.onA;
    return r;
}

}  // namespace

ShapeDistance::Result ShapeDistance::between(const WorldShape& a, const WorldShape& b) {
    // A point core against anything: its nearest point is known outright.
    if (a.kind == WorldShape::Kind::Point || b.kind == WorldShape::Kind::Point) {
        const bool pointIsA = a.kind == WorldShape::Kind::Point;
        const DVec3& p = pointIsA ? a.a : b.a;
        const WorldShape& other = pointIsA ? b : a;
        // Stays at p when p is inside the box, which makes the distance exactly 0.
        DVec3 q = p;
        if (other.kind != WorldShape::Kind::Box) {
            q = other.closestPointOnCore(p);
        } else {
            // Inside counts as touching outright, before rounding in the way back could say otherwise.
            double along[3];
            bool inside = true;
            for (int i = 0; i < 3; ++i) {
                along[i] = DVec3::dot(p - other.a, other.axes[i]);
                inside = inside && std::fabs(along[i]) <= other.half[i];
            }
            if (!inside) {
                q = other.a;
                for (int i = 0; i < 3; ++i) q += other.axes[i] * std::clamp(along[i], -other.half[i], other.half[i]);
            }
        }
        Result r;
        r.distance = (p - q).length();
        r.onA = pointIsA ? p : q;
        r.onB = pointIsA ? q : p;
        if (r.distance == 0.0) r.onB = r.onA;
        return r;
    }
    // The farthest point of a - b along d is a's farthest along d less b's farthest along -d.
    auto support = [&](const DVec3& d) {
        Vertex x;
        x.a = a.support(d);
        x.b = b.support(-d);
        x.w = x.a - x.b;
        return x;
    };
    // Any direction would do to begin with, but coinciding centres give none, so the x axis stands
    // in.
    DVec3 start = b.centre() - a.centre();
    if (start.lengthSq() < kTouching) start = {1, 0, 0};
    Simplex s;
    s.v[0] = support(start);
    s.count = 1;
    DVec3 v = s.v[0].w;
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        const double vv = v.lengthSq();
        if (vv < kTouching) return resultOf(s, 0.0);
        const Vertex w = support(-v);
        // No point of the difference lies further towards the origin than w, so the left side
        // bounds what is still to gain. With v = (2, 0, 0), a w of (2, 5, 0) gives 4 - 4 = 0 and
        // ends the search; (1, 5, 0) gives 2 and it goes on.
        if (vv - DVec3::dot(v, w.w) <= kRelativeTolerance * vv) break;
        bool repeated = false;
        // A corner already held adds nothing and would only make the simplex flat.
        for (int i = 0; i < s.count; ++i) repeated = repeated || s.v[i].w == w.w;
        if (repeated) break;
        // Fits in the four slots because a successful reduce leaves at most three vertices.
        s.v[s.count++] = w;
        if (!reduce(s)) {
            // The origin is enclosed, so no nearest feature exists; equal weights just pick a
            // point within core a, and resultOf uses it for both sides.
            for (double& weight : s.weight) weight = 0.25;
            return resultOf(s, 0.0);
        }
        const DVec3 next = s.closest();
        // The distance must shrink at every step; once rounding stops that, going on could cycle.
        if (next.lengthSq() >= vv) break;
        v = next;
    }
    return resultOf(s, v.length());
}

// Cores 3 apart with radii 1 and 1.5 give 0.5. Overlapping cores give minus the sum of the radii,
// however deep the overlap.
double ShapeDistance::gap(const WorldShape& a, const WorldShape& b) {
    return between(a, b).distance - a.radius - b.radius;
}

}  // namespace ot
