// The procedural shapes content builds its cars and worlds from: closed solids whose
// faces all point out and wind the way the renderer culls, of the size asked for.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilder.h"

using platform::Mesh;
using platform::MeshBuilder;
using platform::Vector3;

namespace {

struct Shape {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> build;
  Vector3 size;    // of its bounds
  bool solid;      // closed around `inside`
  Vector3 inside;  // a point within the solid
};

const Shape kShapes[] = {
    {"box", [] { return MeshBuilder::Box({2, 1, 4}); }, {2, 1, 4}, true, {0, 0, 0}},
    {"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2, 16); }, {1, 2, 1}, true, {0, 0, 0}},
    {"sphere", [] { return MeshBuilder::Sphere(1.5f, 16, 12); }, {3, 3, 3}, true, {0, 0, 0}},
    {"wedge", [] { return MeshBuilder::Wedge({4, 1, 6}); }, {4, 1, 6}, true, {0, -0.25f, 1}},
    {"plane", [] { return MeshBuilder::Plane({10, 20}, {5, 5}, 4); }, {10, 0, 20}, false, {}},
    {"disc", [] { return MeshBuilder::Disc(2, 12); }, {4, 0, 4}, false, {}},
};

// Clockwise seen from the front in this left-handed frame means (b - a) × (c - a) points
// out of the front face.
Vector3 FaceNormal(const Mesh& m, size_t t) {
  const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
  return glm::cross(b - a, c - a);
}

void ExpectFacesOut(const Mesh& mesh, bool solid, Vector3 inside) {
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const Vector3 face = FaceNormal(mesh, t);
    for (int k = 0; k < 3; ++k) {
      ASSERT_GT(glm::dot(face, mesh.normals[mesh.indices[t + k]]), 0) << "triangle " << t / 3;
    }
    const Vector3 middle =
        (mesh.positions[mesh.indices[t]] + mesh.positions[mesh.indices[t + 1]] + mesh.positions[mesh.indices[t + 2]]) / 3.0f;
    if (solid) {
      ASSERT_GT(glm::dot(face, middle - inside), 0) << "triangle " << t / 3 << " faces inward";
    } else {
      ASSERT_GT(face.y, 0) << "triangle " << t / 3 << " faces down";
    }
  }
}

}  // namespace

TEST(MeshBuilderTest, ShapesHaveTheirSizeAndFacesThatPointOut) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const std::shared_ptr<Mesh> mesh = shape.build();
    ASSERT_TRUE(mesh->Valid());
    ASSERT_GT(mesh->TriangleCount(), 0u);
    const Vector3 size = mesh->LocalBounds().Size();
    EXPECT_NEAR(size.x, shape.size.x, 1e-4f);
    EXPECT_NEAR(size.y, shape.size.y, 1e-4f);
    EXPECT_NEAR(size.z, shape.size.z, 1e-4f);
    EXPECT_NEAR(glm::length(mesh->LocalBounds().Center()), 0, 1e-4f);
    ExpectFacesOut(*mesh, shape.solid, shape.inside);
  }
}

TEST(MeshBuilderTest, TheWedgeRisesAlongPlusZ) {
  const std::shared_ptr<Mesh> wedge = MeshBuilder::Wedge({2, 1, 4});
  for (const Vector3& p : wedge->positions) {
    if (p.y > 0) {
      EXPECT_FLOAT_EQ(p.z, 2) << "only the high end reaches the top";
    }
  }
}

// Content mirrors parts (the left wheel from the right one); the faces must still point out.
TEST(MeshBuilderTest, AppendingMovesTintsAndKeepsMirroredFacesPointingOut) {
  Mesh car("Coche");
  car.Append(*MeshBuilder::Box({1, 1, 1}, {1, 0, 0, 1}), glm::translate(glm::mat4(1), Vector3(3, 0, 0)));
  car.Append(*MeshBuilder::Box({1, 1, 1}, {1, 1, 1, 1}), glm::scale(glm::translate(glm::mat4(1), Vector3(-3, 0, 0)), Vector3(-1, 1, 1)),
             {0, 0, 1, 1});
  ASSERT_TRUE(car.Valid());
  EXPECT_EQ(car.TriangleCount(), 24u);
  EXPECT_NEAR(car.LocalBounds().Size().x, 7, 1e-4f);
  for (size_t t = 0; t < car.indices.size(); t += 3) {
    const Vector3 middle = car.positions[car.indices[t]];
    const Vector3 part_center(middle.x > 0 ? 3 : -3, 0, 0);
    const Vector3 centroid =
        (car.positions[car.indices[t]] + car.positions[car.indices[t + 1]] + car.positions[car.indices[t + 2]]) / 3.0f;
    EXPECT_GT(glm::dot(FaceNormal(car, t), centroid - part_center), 0);
    EXPECT_GT(glm::dot(car.normals[car.indices[t]], centroid - part_center), 0);
  }
  EXPECT_EQ(car.colors.front(), (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(car.colors.back(), (platform::Color{0, 0, 1, 1}));
}
