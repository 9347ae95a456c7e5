/*
 * Builds the built-in meshes from code and caches one shared copy of each. Round solids describe
 * half of their cross-section as a profile, which Revolve sweeps around the Y axis; the cube, quad
 * and plane place their vertices directly. Either way a Builder gathers the vertices and triangles
 * and Finish turns them into a Mesh. GetPrimitiveMesh fills its cache on the first request for a
 * type and adds coarser levels to the curved ones, while CreatePrimitiveMesh builds the finest
 * level anew on each call.
 */
#include "engine/render/Primitives.h"
#include <array>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// The three vertex arrays grow together in Add, so one index names a position, its normal and its
// uv. Add vertices first: Triangle reads their positions.
struct Builder {
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uv;
    std::vector<uint32_t> triangles;

    uint32_t Add(Vec3 p, Vec3 n, Vec2 t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    // Skips slivers where a profile point sits on the axis.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        // The cross product's length is twice the triangle's area, so this also drops triangles
        // with two corners in one place. Their vertices stay in the arrays.
        if (glm::length(glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a])) < 1e-9f) return;
        triangles.insert(triangles.end(), {a, b, c});
    }
    // Moves the arrays into the mesh, so a Builder is good for one Finish.
    std::unique_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_unique<Mesh>(name);
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

// A point of a profile in the (radius, height) half-plane, with its outward normal.
struct ProfilePoint {
    float r, y, nr, ny;
};

// Sweeps a profile around the Y axis. The profile runs counter-clockwise around the solid's inside,
// so every quad comes out clockwise seen from outside.
std::unique_ptr<Mesh> Revolve(const char* name, const std::vector<ProfilePoint>& profile, int segments) {
    Builder b;
    const int rows = static_cast<int>(profile.size());
    // One column more than there are segments: the last lies over the first but has u = 1 instead
    // of 0, so a texture wraps once round without running backwards in the final segment.
    const int columns = segments + 1;
    for (int i = 0; i < rows; ++i) {
        const ProfilePoint& p = profile[static_cast<size_t>(i)];
        for (int j = 0; j < columns; ++j) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(angle), s = std::sin(angle);
            // Profile normals need not be unit length, as they are normalised here, but they must
            // not be zero.
            const Vec3 n = glm::normalize(Vec3(p.nr * c, p.ny, p.nr * s));
            b.Add({p.r * c, p.y, p.r * s}, n,
                  {static_cast<float>(j) / static_cast<float>(segments), static_cast<float>(i) / static_cast<float>(rows - 1)});
        }
    }
    for (int i = 0; i + 1 < rows; ++i) {
        for (int j = 0; j < segments; ++j) {
            const auto at = [columns](int row, int col) { return static_cast<uint32_t>(row * columns + col); };
            // Rows follow the profile and columns go round the axis. With 20 segments there are 21
            // columns, so row 2, column 3 is vertex 2 * 21 + 3 = 45.
            const uint32_t a = at(i, j), bb = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            b.Triangle(a, bb, c);
            b.Triangle(a, c, d);
        }
    }
    return b.Finish(name);
}

// Appends steps + 1 points, both ends included, with angles in radians from the outward radius
// axis. steps must be at least 1, since it divides.
void Arc(std::vector<ProfilePoint>& out, Vec2 center, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        // Exactly on the axis at the poles, so no sliver triangles form there.
        const float c = std::abs(std::cos(a)) < 1e-6f ? 0.0f : std::cos(a), s = std::sin(a);
        out.push_back({center.x + radius * c, center.y + radius * s, c, s});
    }
}

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

// Segments around the axis and steps along an arc, from the finest level down.
struct Detail {
    int segments;
    int steps;
};
// Each entry pairs with the same index in kLodScreenHeights, so the two arrays must stay equally
// long: level 1 has 12 segments, 8 steps and the limit 0.25.
constexpr Detail kDetails[] = {{20, 12}, {12, 8}, {8, 4}, {6, 3}};
// A level is drawn while the mesh spans less of the view's height than this.
constexpr float kLodScreenHeights[] = {1e9f, 0.25f, 0.08f, 0.035f};

std::unique_ptr<Mesh> Sphere(Detail d) {
    std::vector<ProfilePoint> profile;
    Arc(profile, {0, 0}, 0.5f, -kHalfPi, kHalfPi, d.steps);
    return Revolve("Sphere", profile, d.segments);
}

std::unique_ptr<Mesh> Capsule(Detail d) {
    std::vector<ProfilePoint> profile;
    // The arcs end and start at the equators y = -0.5 and 0.5, and the quads between those two
    // rows form the straight wall. Halving rounds down, so the coarsest level's 3 steps leave 1
    // for each cap.
    Arc(profile, {0, -0.5f}, 0.5f, -kHalfPi, 0, d.steps / 2);
    Arc(profile, {0, 0.5f}, 0.5f, 0, kHalfPi, d.steps / 2);
    return Revolve("Capsule", profile, d.segments);
}

std::unique_ptr<Mesh> Cylinder(Detail d) {
    // Each rim point appears twice, once with the cap's normal and once with the wall's, which
    // keeps the edge hard. The quads between such twins have no area and are dropped by Triangle.
    return Revolve("Cylinder",
                   {{0, -1, 0, -1}, {0.5f, -1, 0, -1}, {0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}, {0.5f, 1, 0, 1}, {0, 1, 0, 1}},
                   d.segments);
}

std::unique_ptr<Mesh> Cone(Detail d) {
    // The side's normal is perpendicular to the slope from the base rim to the apex.
    const float nr = 1.0f, ny = 0.5f;
    // From rim to apex the side runs (-0.5, 1), and (-0.5, 1) · (1, 0.5) = 0. The rim point is
    // doubled for a hard edge, as on the cylinder.
    return Revolve("Cone", {{0, -0.5f, 0, -1}, {0.5f, -0.5f, 0, -1}, {0.5f, -0.5f, nr, ny}, {0, 0.5f, nr, ny}},
                   d.segments);
}

std::unique_ptr<Mesh> Torus(Detail d) {
    std::vector<ProfilePoint> profile;
    // A full turn whose last point meets the first, closing the tube. The outer radius is 0.35 +
    // 0.15 = 0.5 and the hole's is 0.2.
    Arc(profile, {0.35f, 0}, 0.15f, -kHalfPi, 3 * kHalfPi, d.steps);
    // The ring gets a fifth more segments, rounded down: 20 becomes 24 and 6 becomes 7.
    return Revolve("Torus", profile, d.segments + d.segments / 5);
}

// One face: corners centre -u-v, +u-v, +u+v, -u+v where cross(u, v) is the face's normal.
void Face(Builder& b, Vec3 n, Vec3 u, Vec3 v, Vec3 center) {
    const uint32_t a = b.Add(center - u - v, n, {0, 0});
    const uint32_t c1 = b.Add(center + u - v, n, {1, 0});
    const uint32_t c2 = b.Add(center + u + v, n, {1, 1});
    const uint32_t d = b.Add(center - u + v, n, {0, 1});
    b.Triangle(a, c1, c2);
    b.Triangle(a, c2, d);
}

std::unique_ptr<Mesh> Cube() {
    Builder b;
    const Vec3 x{0.5f, 0, 0}, y{0, 0.5f, 0}, z{0, 0, 0.5f};
    // Each row is normal, u, v with cross(u, v) along the normal; swapping u and v would turn the
    // face inside out. The vectors are half a unit long, so the normal also serves as the face's
    // centre. Faces share no vertices, which keeps the edges sharp: 24 in all.
    const std::array<std::array<Vec3, 3>, 6> faces{{{x, y, z}, {-x, z, y}, {y, z, x}, {-y, x, z}, {z, x, y}, {-z, y, x}}};
    for (const auto& [n, u, v] : faces) Face(b, glm::normalize(n), u, v, n);
    return b.Finish("Cube");
}

std::unique_ptr<Mesh> Quad() {
    Builder b;
    const uint32_t a = b.Add({-0.5f, -0.5f, 0}, -kForward, {0, 0});
    const uint32_t c1 = b.Add({-0.5f, 0.5f, 0}, -kForward, {0, 1});
    const uint32_t c2 = b.Add({0.5f, 0.5f, 0}, -kForward, {1, 1});
    const uint32_t d = b.Add({0.5f, -0.5f, 0}, -kForward, {1, 0});
    b.Triangle(a, c1, c2);
    b.Triangle(a, c2, d);
    return b.Finish("Quad");
}

std::unique_ptr<Mesh> Plane() {
    Builder b;
    constexpr int kCells = 10;
    for (int k = 0; k <= kCells; ++k)
        for (int i = 0; i <= kCells; ++i)
            b.Add({static_cast<float>(i) - 5.0f, 0, static_cast<float>(k) - 5.0f}, kUp,
                  {static_cast<float>(i) / kCells, static_cast<float>(k) / kCells});
    // Matches the order of the loops above, k outside and i inside: at(2, 3) is 3 * 11 + 2 = 35.
    const auto at = [](int i, int k) { return static_cast<uint32_t>(k * (kCells + 1) + i); };
    for (int k = 0; k < kCells; ++k) {
        for (int i = 0; i < kCells; ++i) {
            b.Triangle(at(i, k), at(i, k + 1), at(i + 1, k + 1));
            b.Triangle(at(i, k), at(i + 1, k + 1), at(i + 1, k));
        }
    }
    return b.Finish("Plane");
}

}  // namespace

namespace {

// Cube, Plane and Quad ignore the detail. None, or a value outside the enum, gives null.
std::unique_ptr<Mesh> Create(PrimitiveType type, Detail d) {
    switch (type) {
        case PrimitiveType::Cube: return Cube();
        case PrimitiveType::Sphere: return Sphere(d);
        case PrimitiveType::Cylinder: return Cylinder(d);
        case PrimitiveType::Capsule: return Capsule(d);
        case PrimitiveType::Plane: return Plane();
        case PrimitiveType::Quad: return Quad();
        case PrimitiveType::Torus: return Torus(d);
        case PrimitiveType::Cone: return Cone(d);
        case PrimitiveType::None: break;
    }
    return nullptr;
}

// The types whose shape depends on Detail; for the others, coarser levels would be identical
// copies.
bool Curved(PrimitiveType type) {
    return type == PrimitiveType::Sphere || type == PrimitiveType::Cylinder || type == PrimitiveType::Capsule ||
           type == PrimitiveType::Torus || type == PrimitiveType::Cone;
}

}  // namespace

std::unique_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type) { return Create(type, kDetails[0]); }

const std::shared_ptr<const Mesh>& GetPrimitiveMesh(PrimitiveType type) {
    // One slot for each enum value, None included, so a new type needs a larger array. Being
    // static, it keeps the returned references valid.
    static std::array<std::shared_ptr<const Mesh>, 9> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (slot || type == PrimitiveType::None) return slot;
    std::unique_ptr<Mesh> mesh = Create(type, kDetails[0]);
    if (Curved(type)) {
        std::vector<MeshLod> lods;
        // Starts at 1 because the mesh itself is level 0.
        for (size_t level = 1; level < std::size(kDetails); ++level)
            lods.push_back({Create(type, kDetails[level]), kLodScreenHeights[level]});
        mesh->SetLods(std::move(lods));
    }
    slot = std::move(mesh);
    return slot;
}

}  // namespace Engine
