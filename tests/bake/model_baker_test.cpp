/*
 * Bakes small model recipes to binary glTF, reads the result back and measures its geometry. The
 * helpers turn indexed meshes into plain triangles, and from these the tests work out closedness,
 * volume, facing, painted area and shading. The measures are compared with values known from
 * geometry, so a recipe's meaning is tested and not its exact mesh. Other tests look at the node
 * tree, the materials and the palette.
 */
#include <tiny_gltf.h>

#include <map>

#include "bake/mesh/box.h"
#include "bake/workshop.h"

namespace bake {
namespace {

struct BakedCorner {
  Vec3 position;
  Vec3 normal;
  Vec4 color;
};
using Triangles = std::vector<std::array<BakedCorner, 3>>;

tinygltf::Model Load(const std::string& file) {
  tinygltf::Model model;
  std::string error;
  EXPECT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&model, &error, &error, file)) << error;
  return model;
}

// Points into the model's own buffer, so the model must outlive the pointer. It adds only the
// offset of the buffer view, and so expects each accessor to start its view, with the elements
// packed closely.
template <class Element>
const Element* Elements(const tinygltf::Model& model, int accessor) {
  const size_t offset = model.bufferViews[model.accessors[accessor].bufferView].byteOffset;
  return reinterpret_cast<const Element*>(model.buffers[0].data.data() + offset);
}

Triangles TrianglesOf(const tinygltf::Model& model, const tinygltf::Mesh& mesh) {
  Triangles triangles;
  for (const tinygltf::Primitive& primitive : mesh.primitives) {
    for (size_t i = 0; i < model.accessors[primitive.indices].count; ++i) {
      const uint32_t index = Elements<uint32_t>(model, primitive.indices)[i];
      // The comparison counts as 0 or 1, so the list grows by one triangle at every third index.
      triangles.resize(triangles.size() + (i % 3 == 0));
      triangles.back()[i % 3] = {Elements<Vec3>(model, primitive.attributes.at("POSITION"))[index],
                                 Elements<Vec3>(model, primitive.attributes.at("NORMAL"))[index],
                                 Elements<Vec4>(model, primitive.attributes.at("COLOR_0"))[index]};
    }
  }
  return triangles;
}

/// The edges that do not have exactly one triangle on each side.
int BadEdges(const Triangles& triangles) {
  const auto key = [](Vec3 a, Vec3 b) { return std::array{a.x, a.y, a.z, b.x, b.y, b.z}; };
  std::map<std::array<float, 6>, int> uses;
  for (const auto& triangle : triangles) {
    for (int i = 0; i < 3; ++i) {
      // An edge adds 1 in its own direction and 100 in the other. Two neighbours that agree on
      // facing run along it once each way, which gives 101. A hole leaves 1 or 100, and a
      // neighbour turned over gives 2 or 200. Corners are matched by exact position alone, so a
      // seam in normals or colours does not count as a hole.
      uses[key(triangle[i].position, triangle[(i + 1) % 3].position)] += 1;
      uses[key(triangle[(i + 1) % 3].position, triangle[i].position)] += 100;
    }
  }
  return std::ranges::count_if(uses, [](const auto& edge) { return edge.second != 101; });
}

// Adds up the signed volumes of the tetrahedra between each triangle and the origin. The sum is
// the volume only for a closed surface, and is negative if the faces point inwards.
float Volume(const Triangles& triangles) {
  float volume = 0;
  for (const auto& [a, b, c] : triangles) {
    volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
  }
  return volume;
}

class ModelBakerTest : public Workshop {
 protected:
  // A new name for each call keeps a test's recipes apart, since baking covers the whole source
  // folder.
  tinygltf::Model Model(const std::string& recipe) {
    const std::string name = "model" + std::to_string(++count);
    Put(name + ".model.json", recipe);
    Bake();
    return Load(Output(name + ".glb"));
  }

  Triangles Shape(const std::string& recipe) {
    const tinygltf::Model model = Model(recipe);
    return TrianglesOf(model, model.meshes.at(0));
  }

 private:
  int count = 0;
};

TEST_F(ModelBakerTest, ShapesAreClosedFaceOutwardAndHaveTheirVolume) {
  // The volumes follow from the formulas. The torus has 2 * pi² * 2 * 0.5² = 9.87, and the tube is
  // a cylinder of 9.42 with two half spheres of 4.19 together, 13.6. The second lathe is a
  // cylinder of 3.14 less a hole of 0.39. The box with a negative scale must still come to plus 6,
  // so mirroring has to turn its faces round again.
  const std::pair<std::string, float> cases[] = {
      {R"("sphere": [1, 2, 0.5])", 4.19f},
      {R"("box": [1, 2, 3], "round": 0, "scale": [-1, 1, 1])", 6},
      {R"("cylinder": [1, 2], "round": 0)", 6.28f},
      {R"("cone": [1, 3], "round": 0)", 3.14f},
      {R"("torus": [2, 0.5])", 9.87f},
      {R"("lathe": [[1, 0], [2, 0], [2, 1], [1, 1]], "round": 0, "closed": true)", 9.42f},
      {R"("lathe": [[1, 0], [1, 1], [0.5, 1], [0.5, 0.5]], "round": 0)", 2.75f},
      {R"("tube": [[0, 0, 0], [1, 0, 0], [3, 0, 0]], "radius": 1)", 13.6f},
      {R"("capsule": [[0, 0, 0], [0, 1, 0], [0, 3, 0]], "radius": 1)", 13.6f},
      {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "round": 0, "depth": 1, "bevel": 0)",
       3},
      {R"("puff": "ellipse", "size": 2, "depth": 1)", 2.15f},
      {R"("blend": [{"sphere": 1}, {"box": 4, "at": [0, 2], "cut": true}], "smooth": 0)", 2.09f},
  };
  for (const auto& [shape, volume] : cases) {
    const Triangles triangles = Shape("{" + shape + "}");
    EXPECT_EQ(BadEdges(triangles), 0) << shape;
    // Flat faces only approximate a curve, so 4 percent is allowed.
    EXPECT_NEAR(Volume(triangles), volume, 0.04f * volume) << shape;
    // The knife edge of a blend may fold a sliver or two, far too small to see.
    float backwardArea = 0;
    for (const auto& [a, b, c] : triangles) {
      // The cross product points the way the winding faces, and half its length is the area. A
      // triangle counts as backward when its stored normals point the other way.
      const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
      backwardArea += glm::dot(facing, a.normal + b.normal + c.normal) < 0 ? glm::length(facing) / 2 : 0;
    }
    EXPECT_LT(backwardArea, 0.005f) << shape;
  }
}

TEST_F(ModelBakerTest, PaintedSamplesStayClosed) {
  for (const std::string name : {"SampleCreature", "SampleForms"}) {
    const tinygltf::Model model = Load(BREWLETS_BUILD_DIR "/test-content/models/" + name + ".glb");
    ASSERT_FALSE(model.meshes.empty());
    for (const tinygltf::Mesh& mesh : model.meshes) {
      EXPECT_EQ(BadEdges(TrianglesOf(model, mesh)), 0) << mesh.name;
    }
  }
}

TEST_F(ModelBakerTest, ABudgetIsFilledButNotExceeded) {
  for (const size_t budget : {400, 3000}) {
    const size_t count = Shape(R"({"triangles": )" + std::to_string(budget) + R"(, "shapes": [
      {"blend": [{"sphere": 1}, {"sphere": 0.5, "at": [1, 0]}], "paint": [{"above": 0.3, "color": "#F00"}]},
      {"torus": [1.2, 0.2]}]})")
                             .size();
    // Both shapes share the one budget, and the lower bound catches a baker that stays within it
    // by making far too few triangles.
    EXPECT_LE(count, budget);
    EXPECT_GT(count, 0.8 * budget);
  }
}

TEST_F(ModelBakerTest, ADecalMuchSmallerThanTheFacesIsCrispAndOnlyOnItsSide) {
  float paintedArea = 0;
  for (const auto& [a, b, c] : Shape(R"({"box": 2, "round": 0,
         "paint": [{"decal": "ellipse", "size": 0.3, "at": [0.5, 0.2], "color": "#F00"}]})")) {
    // Unpainted corners are white and red ones have no green, so equal values at all three corners
    // mean that no triangle fades from one colour to the other.
    ASSERT_TRUE(a.color.g == b.color.g && b.color.g == c.color.g);
    if (a.color.g == 0) {
      // The decal has a radius of 0.15, with a little slack. A recipe's x of 0.5 is found at -0.5,
      // as the baked file is mirrored in x, and the front of the box lies at z = -1. Paint that
      // came through on the back would be too far away.
      EXPECT_LT(glm::distance(a.position, Vec3(-0.5f, 0.2f, -1)), 0.155f);
      paintedArea += glm::length(glm::cross(b.position - a.position, c.position - a.position)) / 2;
    }
  }
  EXPECT_NEAR(paintedArea, kPi * 0.15f * 0.15f, 0.003f);
}

TEST_F(ModelBakerTest, PartsNestAboutTheirPivotsInRightHandedSpace) {
  const tinygltf::Model model = Model(R"({"parts": {"Body": {"at": [0, 1], "sphere": 1, "parts": {
    "Right": {"twin": "Left", "at": [0.6, 0], "stick": "front", "sphere": 0.1, "material": "Unlit", "color": "@G"}}}}})");
  const tinygltf::Node& body = model.nodes[model.nodes[model.scenes[0].nodes.at(0)].children.at(0)];
  const auto near = [](std::vector<double> point) {
    return testing::Pointwise(testing::DoubleNear(0.002), point);
  };
  EXPECT_THAT(body.translation, near({0, 1, 0}));
  // On a sphere of radius 1, x = 0.6 puts the surface at sqrt(1 - 0.36) = 0.8, towards the front
  // and so negative. The part named Right lands at -0.6 and its twin at 0.6. The body's height of
  // 1 does not appear, as a child is placed relative to its parent.
  EXPECT_THAT(model.nodes[body.children.at(0)].translation, near({-0.6, 0, -0.8}));
  const tinygltf::Node& left = model.nodes[body.children.at(1)];
  EXPECT_EQ(left.name, "Left");
  EXPECT_THAT(left.translation, near({0.6, 0, -0.8}));
  const tinygltf::Primitive& eye = model.meshes[left.mesh].primitives.at(0);
  EXPECT_EQ(model.materials[eye.material].name, "Unlit");
  // The colour "@G" is stored as a weight on the second channel.
  EXPECT_EQ(*Elements<Vec4>(model, eye.attributes.at("_CHANNELS")), Vec4(0, 1, 0, 0));
  // The vertices are centred on the part's own pivot. If the translation were baked in as well,
  // the maximum would be near 0.7.
  EXPECT_NEAR(model.accessors[eye.attributes.at("POSITION")].maxValues[0], 0.1, 0.01);
}

TEST_F(ModelBakerTest, ThePaletteAroundAUseOverridesItsDefaults) {
  Put("kit.shapes.json",
      R"({"Cube": {"palette": {"side": 1, "coat": "#F00"}, "box": "side*2-1", "round": 0, "color": "coat"}})");
  const Triangles triangles =
      Shape(R"({"palette": {"coat": "#0F0"}, "shapes": [{"use": "kit:Cube", "palette": {"side": 2}}]})");
  // A side of 2 gives a box of 2 * 2 - 1 = 3, and 3³ = 27, where the default side would give 1.
  // The coat comes from the palette further out, and still beats the kit's own red.
  EXPECT_NEAR(Volume(triangles), 27, 0.01f);
  EXPECT_EQ(triangles[0][0].color, Vec4(0, 1, 0, 1));
}

TEST_F(ModelBakerTest, OcclusionDarkensOnlyTheCrease) {
  float darkest = 1;
  for (const auto& triangle :
       Shape(R"({"blend": [{"sphere": 1, "at": [0.9, 0], "mirror": "x"}], "smooth": 0})")) {
    // Alpha carries the occlusion, with 1 for fully open. The two spheres have their centres at x
    // = 0.9 and -0.9 and meet at x = 0, so the outer halves beyond the centres must stay at
    // exactly 1.
    darkest = std::min(darkest, triangle[0].color.a);
    ASSERT_TRUE(std::abs(triangle[0].position.x) < 0.9f || triangle[0].color.a == 1);
  }
  EXPECT_LT(darkest, 0.7f);
}

}  // namespace
}  // namespace bake
