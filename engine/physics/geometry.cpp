/*
 * Answers distance, overlap, ray and sweep questions for capsules and oriented boxes with
 * closed-form geometry. Tests of a capsule or ray against a box first move into the box's own
 * frame, where the box is centred on the origin and spans -half to +half on each axis. The
 * functions at the end choose a helper by Shape::Kind, and CapsuleContact is the centre of them:
 * Overlaps reads the sign of its gap, and SweepCapsule calls it again at successive positions. No
 * state is kept between calls.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace engine::geometry {
namespace {

// Compared with squared lengths and products of them, so for a squared length it stands for a
// length of 1e-6.
constexpr float kTiny = 1e-12f;

// The transpose serves as the inverse because the axes are unit length and perpendicular. Scaled
// or skewed axes would give wrong local coordinates and so wrong distances.
glm::vec3 ToLocal(const Box& box, const glm::vec3& p) {
    return glm::transpose(box.axes) * (p - box.center);
}
glm::vec3 ToWorld(const Box& box, const glm::vec3& local) {
    return box.center + box.axes * local;
}

// Squared distance from a point (box local) to the box.
float PointBoxDistanceSq(const glm::vec3& q, const glm::vec3& h) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        // Negative while the coordinate lies between the two faces, which then adds nothing. With
        // q = (3, 0, 0) and h = (1, 1, 1) the sum is 4; a point inside gives 0.
        float excess = std::abs(q[i]) - h[i];
        if (excess > 0) sum += excess * excess;
    }
    return sum;
}

// The segment q0 + s*d (box local, s in 0..1) against the box: the squared distance to the box is a
// piecewise quadratic in s whose pieces change where a coordinate crosses a face plane, so minimising each
// piece gives the exact closest point.
float SegmentBoxDistanceSq(const glm::vec3& q0, const glm::vec3& d, const glm::vec3& h, float& bestS) {
    // Room for the two ends plus two face crossings on each of three axes.
    std::array<float, 8> breaks{};
    int count = 0;
    breaks[count++] = 0;
    breaks[count++] = 1;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to a pair of faces crosses neither, and dividing by its component
        // would give huge or undefined values.
        if (std::abs(d[i]) < 1e-9f) continue;
        for (float face : {-h[i], h[i]}) {
            float s = (face - q0[i]) / d[i];
            if (s > 0 && s < 1) breaks[count++] = s;
        }
    }
    std::sort(breaks.begin(), breaks.begin() + count);
    float best = std::numeric_limits<float>::max();
    bestS = 0;
    for (int k = 0; k + 1 < count; ++k) {
        float s0 = breaks[k], s1 = breaks[k + 1];
        if (s1 < s0) continue;
        // No coordinate crosses a face inside a piece, so the midpoint tells for the whole piece
        // which faces the segment is beyond.
        float mid = 0.5f * (s0 + s1);
        float num = 0, den = 0;
        for (int i = 0; i < 3; ++i) {
            float q = q0[i] + mid * d[i];
            float face;
            if (q > h[i])
                face = h[i];
            else if (q < -h[i])
                face = -h[i];
            else
                continue;
            // Setting the derivative of the summed squares to zero gives s = num / den. With h =
            // (1, 1, 1), q0 = (1, 4, 0) and d = (3, -3, 0), num is 9 and den is 18, so s is 0.5
            // and the squared distance 4.5.
            num += d[i] * (face - q0[i]);
            den += d[i] * d[i];
        }
        // The minimum of the quadratic may lie outside the piece it describes, hence the clamp.
        // When den vanishes the distance does not change along the piece, so the midpoint is as
        // good as another point.
        float s = den > kTiny ? std::clamp(num / den, s0, s1) : mid;
        float dist = PointBoxDistanceSq(q0 + s * d, h);
        if (dist < best) {
            best = dist;
            bestS = s;
        }
    }
    return best;
}

Contact CapsuleBox(const Capsule& cap, const Box& box) {
    glm::vec3 q0 = ToLocal(box, cap.a);
    glm::vec3 q1 = ToLocal(box, cap.b);
    glm::vec3 d = q1 - q0;
    float s = 0;
    float distSq = SegmentBoxDistanceSq(q0, d, box.half, s);
    Contact c;
    // Below this the offset from box to segment is too short to give a reliable direction, so the
    // case is handled as penetration further down.
    if (distSq > 1e-10f) {
        glm::vec3 q = q0 + s * d;
        glm::vec3 onBox = glm::clamp(q, -box.half, box.half);
        float dist = std::sqrt(distSq);
        // Can be negative here too: an axis 0.3 from the box with radius 0.5 gives a gap of -0.2.
        c.gap = dist - cap.radius;
        c.normal = box.axes * ((q - onBox) / dist);
        c.point = ToWorld(box, onBox);
        return c;
    }
    // The segment touches the box's inside: push out through the face that needs the least travel.
    float bestPush = std::numeric_limits<float>::max();
    int bestAxis = 1;
    float bestSign = 1;
    for (int i = 0; i < 3; ++i) {
        float lo = std::min(q0[i], q1[i]);
        float hi = std::max(q0[i], q1[i]);
        // Travel along the positive axis until the capsule's lowest point, lo - radius, reaches
        // the far face. With half 1, radius 0.5, lo 0.2 and hi 0.4, up is 1.3 and down is 1.9, so
        // the push goes up.
        float up = box.half[i] + cap.radius - lo;
        float down = hi + box.half[i] + cap.radius;
        // The strict comparison settles ties for the earlier axis, and for the positive side of an
        // axis.
        if (up < bestPush) {
            bestPush = up;
            bestAxis = i;
            bestSign = 1;
        }
        if (down < bestPush) {
            bestPush = down;
            bestAxis = i;
            bestSign = -1;
        }
    }
    // The end that lies farthest against the push direction: the lower one when pushing up, the
    // higher one when pushing down.
    glm::vec3 deepest = (bestSign > 0) == (q0[bestAxis] < q1[bestAxis]) ? q0 : q1;
    glm::vec3 onFace = glm::clamp(deepest, -box.half, box.half);
    // Clamping alone could leave the point inside the box; this puts it on the face the capsule
    // leaves through.
    onFace[bestAxis] = bestSign * box.half[bestAxis];
    c.gap = -bestPush;
    c.normal = box.axes[bestAxis] * bestSign;
    c.point = ToWorld(box, onFace);
    return c;
}

// Closest points of two segments (p1 + s*d1 and p2 + t*d2, s and t in 0..1).
void ClosestSegmentPoints(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2,
                          glm::vec3& c1, glm::vec3& c2) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= kTiny && e <= kTiny) {
        c1 = p1;
        c2 = p2;
        return;
    }
    // The first segment is a point, so s stays 0 and that point is projected onto the second
    // segment. The mirrored case below leaves t at 0.
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // Closest point of the two infinite lines, limited to the first segment. For parallel
            // lines denom vanishes and many pairs are equally close, so s = 0 is taken.
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // The best t for the chosen s. If it falls outside 0..1 it is set to that end, and s
            // has to be computed again for that end point, otherwise the pair would not be the
            // closest.
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

Contact CapsuleCapsule(const Capsule& mover, const Capsule& other) {
    glm::vec3 onMover, onOther;
    ClosestSegmentPoints(mover.a, mover.b, other.a, other.b, onMover, onOther);
    glm::vec3 between = onMover - onOther;
    float dist = glm::length(between);
    Contact c;
    // Axes that meet leave no direction to push along. Up keeps the normal at unit length, and the
    // gap becomes minus the sum of the radii.
    c.normal = dist > 1e-6f ? between / dist : glm::vec3(0, 1, 0);
    c.gap = dist - mover.radius - other.radius;
    c.point = onOther + c.normal * other.radius;
    return c;
}

float PointSegmentDistance(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A segment without length counts as the point a, which also avoids dividing by zero.
    float t = len2 > kTiny ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

bool BoxBox(const Box& A, const Box& B) {
    // Separating axes: three faces of each box and the nine edge pairs.
    glm::mat3 R, absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // R[j] is column j: axis j of B written in A's frame, with i picking the component.
            R[j][i] = glm::dot(A.axes[i], B.axes[j]);
            // For nearly parallel edges the cross product axis shrinks to almost nothing, and
            // rounding could then show a separation that does not exist. The small addition widens
            // the projected extents to prevent that.
            absR[j][i] = std::abs(R[j][i]) + 1e-6f;
        }
    glm::vec3 tw = B.center - A.center;
    glm::vec3 t(glm::dot(tw, A.axes[0]), glm::dot(tw, A.axes[1]), glm::dot(tw, A.axes[2]));
    const glm::vec3& a = A.half;
    const glm::vec3& b = B.half;
    for (int i = 0; i < 3; ++i) {
        float rb = b[0] * absR[0][i] + b[1] * absR[1][i] + b[2] * absR[2][i];
        // Strict, so boxes that just touch count as overlapping.
        if (std::abs(t[i]) > a[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = a[0] * absR[j][0] + a[1] * absR[j][1] + a[2] * absR[j][2];
        float proj = t[0] * R[j][0] + t[1] * R[j][1] + t[2] * R[j][2];
        if (std::abs(proj) > ra + b[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // Extents of both boxes along the cross product of A's axis i and B's axis j. An axis
            // adds nothing along a cross product it is part of, which leaves two terms per box.
            float ra = a[i1] * absR[j][i2] + a[i2] * absR[j][i1];
            float rb = b[j1] * absR[j2][i] + b[j2] * absR[j1][i];
            float proj = t[i2] * R[j][i1] - t[i1] * R[j][i2];
            if (std::abs(proj) > ra + rb) return false;
        }
    }
    return true;
}

bool RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& center, float r, float& t) {
    glm::vec3 m = o - center;
    // The quadratic has no leading coefficient because d is unit length; another length would give
    // wrong distances.
    float b = glm::dot(m, d);
    float c = glm::dot(m, m) - r * r;
    float disc = b * b - c;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    // The smaller root is the entry point. A negative one means the sphere is behind the ray or
    // contains its origin.
    return t >= 0;
}

bool RayBox(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, const Box& box, float& distance,
            glm::vec3& normal) {
    glm::vec3 o = ToLocal(box, origin);
    glm::vec3 d = glm::transpose(box.axes) * dir;
    const glm::vec3& h = box.half;
    // An origin inside or on the surface is no hit, so the loop below can count on at least one
    // axis where the origin is beyond a face.
    if (std::abs(o.x) <= h.x && std::abs(o.y) <= h.y && std::abs(o.z) <= h.z) return false;
    // The interval of the ray still inside the slabs tested so far. Starting it at 0 and
    // maxDistance makes boxes behind the origin or out of reach end up with an empty interval.
    float tEnter = 0, tExit = maxDistance;
    int enterAxis = -1;
    float enterSign = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-9f) {
            if (std::abs(o[i]) > h[i]) return false;
            continue;
        }
        // Distances to the two face planes. With h = 1, o = -3 and d = 1 they are 2 and 4: the ray
        // enters at 2 through the -h face, and the normal points back along the negative axis.
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        float sign = -1;  // entering through the -h face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The slab entered last decides the hit face. The first usable axis is taken whatever its
        // t1, so enterAxis stays negative only if the direction is zero on all three axes.
        if (t1 > tEnter || enterAxis < 0) {
            if (t1 > tEnter) tEnter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    if (enterAxis < 0) return false;
    distance = tEnter;
    normal = box.axes[enterAxis] * enterSign;
    return true;
}

bool RayCapsule(const glm::vec3& o, const glm::vec3& d, float maxDistance, const Capsule& cap,
                float& distance, glm::vec3& normal) {
    if (PointSegmentDistance(o, cap.a, cap.b) <= cap.radius) return false;
    float best = std::numeric_limits<float>::max();
    glm::vec3 bestNormal(0, 1, 0);
    float t;
    // The surface is made of two spheres and the side between them, and the nearest entry among
    // these is where the ray enters the whole.
    for (const glm::vec3& end : {cap.a, cap.b}) {
        if (RaySphere(o, d, end, cap.radius, t) && t < best) {
            best = t;
            bestNormal = (o + d * t - end) / cap.radius;
        }
    }
    glm::vec3 axis = cap.b - cap.a;
    float length = glm::length(axis);
    if (length > 1e-6f) {
        glm::vec3 u = axis / length;
        glm::vec3 m = o - cap.a;
        float md = glm::dot(m, u), nd = glm::dot(d, u);
        // Removing the parts along the axis reduces the side to a circle test in the plane across
        // it. A is near zero for a ray parallel to the axis, which can enter only through the
        // ends.
        glm::vec3 mp = m - md * u, dp = d - nd * u;
        float A = glm::dot(dp, dp), B = glm::dot(mp, dp), C = glm::dot(mp, mp) - cap.radius * cap.radius;
        float disc = B * B - A * C;
        if (A > kTiny && disc >= 0) {
            t = (-B - std::sqrt(disc)) / A;
            float along = md + t * nd;
            // The circle test describes an endless cylinder, so hits beyond either end of the axis
            // are rejected here.
            if (t >= 0 && along >= 0 && along <= length && t < best) {
                best = t;
                bestNormal = (mp + dp * t) / cap.radius;
            }
        }
    }
    if (best > maxDistance) return false;
    distance = best;
    normal = bestNormal;
    return true;
}

}  // namespace

Aabb BoundsOf(const Shape& shape) {
    if (shape.kind == Shape::Kind::Capsule) {
        const Capsule& c = shape.capsule;
        glm::vec3 r(c.radius);
        return {glm::min(c.a, c.b) - r, glm::max(c.a, c.b) + r};
    }
    const Box& b = shape.box;
    glm::vec3 ext(0.0f);
    // A rotated box reaches as far along a world axis as the absolute projections of its half
    // extents add up to. Half sizes 2 and 1 turned by 45 degrees reach about 1.41 + 0.71 = 2.12.
    for (int j = 0; j < 3; ++j) ext += glm::abs(b.axes[j]) * b.half[j];
    return {b.center - ext, b.center + ext};
}

Contact CapsuleContact(const Capsule& mover, const Shape& other) {
    return other.kind == Shape::Kind::Box ? CapsuleBox(mover, other.box)
                                          : CapsuleCapsule(mover, other.capsule);
}

bool Overlaps(const Shape& a, const Shape& b) {
    if (a.kind == Shape::Kind::Box && b.kind == Shape::Kind::Box) return BoxBox(a.box, b.box);
    // At least one side is a capsule by now, and it acts as the mover. Touching exactly gives a
    // gap of 0, which is no overlap.
    if (a.kind == Shape::Kind::Capsule) return CapsuleContact(a.capsule, b).gap < 0;
    return CapsuleContact(b.capsule, a).gap < 0;
}

bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, const Shape& shape,
             float& distance, glm::vec3& normal) {
    if (shape.kind == Shape::Kind::Box)
        return RayBox(origin, direction, maxDistance, shape.box, distance, normal);
    return RayCapsule(origin, direction, maxDistance, shape.capsule, distance, normal);
}

Sweep SweepCapsule(const Capsule& mover, const glm::vec3& direction, float length, const Shape& shape,
                   float skin) {
    Sweep result;
    if (length <= 0) return result;
    Contact c = CapsuleContact(mover, shape);
    // Gap lost per unit of travel: 1 when heading straight at the surface, 0 when sliding along
    // it, negative when leaving.
    float closing = -glm::dot(direction, c.normal);
    // A sweep that converges stops with a gap of up to 1.1 times a normal skin, so the next sweep
    // from there lands in this branch instead of stepping again.
    if (c.gap < skin * 1.5f) {
        // Touching already: only a move into the surface is blocked.
        if (closing > 1e-4f) {
            result.hit = true;
            result.contact = c;
        }
        return result;
    }
    // The distance between convex shapes is convex along a straight move, so stepping to where its tangent
    // reaches the skin never passes the touch and converges in a few steps.
    const float tolerance = std::max(skin * 0.1f, 1e-5f);
    float travelled = 0;
    for (int i = 0; i < 24; ++i) {
        if (closing <= 1e-6f) return result;
        // With a gap of 1.01, a skin of 0.01 and closing 0.5, the step is 2.
        travelled += (c.gap - skin) / closing;
        if (travelled > length) return result;
        // Built from the starting position and the total travel, so rounding does not pile up over
        // the steps.
        Capsule moved{mover.a + direction * travelled, mover.b + direction * travelled, mover.radius};
        c = CapsuleContact(moved, shape);
        closing = -glm::dot(direction, c.normal);
        if (c.gap <= skin + tolerance) break;
    }
    // Reached on convergence and also when the steps run out; both report the last position as the
    // touch.
    result.hit = true;
    result.distance = travelled;
    result.contact = c;
    return result;
}

}  // namespace engine::geometry
