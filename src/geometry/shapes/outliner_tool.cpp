#include "geometry/shapes/outliner_tool.h"

#include "engine/core/lists.h"
#include "engine/render/mesh.h"
#include "geometry/shapes/mesh_util.h"

namespace {

using Shape = OutlinerTool::Shape;

Vec2 LeftOf(Vec2 direction) {
  return {-direction.y, direction.x};
}

Vec2 PointAt(const Shape& shape, int i) {
  return shape[OutlinerTool::LoopIdx(i, Count(shape))];
}

/// Where two edges meet. Its directions are of length 1, or zero next to a repeated point.
struct Corner {
  Corner(const Shape& shape, int i)
      : point(shape[i]),
        arriving(Normalized(point - PointAt(shape, i - 1))),
        leaving(Normalized(PointAt(shape, i + 1) - point)) {}

  bool IsRepeated() const { return arriving == Vec2(0) || leaving == Vec2(0); }
  /// Of whichever edge has a length.
  Vec2 EdgeNormal() const { return LeftOf(leaving == Vec2(0) ? arriving : leaving); }
  /// Out of the corner's tip; zero on a straight line.
  Vec2 Outwards() const { return Normalized(arriving - leaving); }
  /// Of half the corner's angle; negative where the loop turns left.
  float HalfSine() const { return std::sin(Radians(SignedAngle(arriving, -leaving)) / 2); }

  /// From the point to the left side of a strip of half-width 1.
  Vec2 Mitre() const {
    constexpr float kDoubledBack = 1e-3f;
    return IsRepeated() || std::abs(HalfSine()) < kDoubledBack ? EdgeNormal() : Outwards() / HalfSine();
  }

  Vec2 point;
  Vec2 arriving;
  Vec2 leaving;
};

void AddPair(MeshData& data, Vec2 point, Vec2 offset) {
  data.vertices.emplace_back(point + offset, 0);
  data.vertices.emplace_back(point - offset, 0);
}

void AddPairUvs(MeshData& data, float u) {
  data.uvs.insert(data.uvs.end(), {{u, 1}, {u, 0}});
}

/// Gives each pair of a mitred strip its u, such that a whole number of repeats fits the closed loop.
void AddLoopUvs(MeshData& data, const Shape& shape) {
  std::vector<float> lengths{0};
  for (int i = 0; i < Count(shape); ++i) {
    lengths.push_back(lengths.back() + Distance(shape[i], PointAt(shape, i + 1)));
  }
  const float perimeter = lengths.back();
  for (const float length : lengths) {
    AddPairUvs(data, InverseLerp(0, perimeter, length) * std::trunc(perimeter));
  }
}

MeshData MitredStrip(const Shape& shape, float halfWidth, bool addUvs, bool closed) {
  const int count = Count(shape);
  MeshData data;
  if (count < 2) {
    return data;
  }
  for (int i = 0; i < count; ++i) {
    const Corner corner(shape, i);
    Vec2 left = corner.Mitre();
    if (!closed && (i == 0 || i == count - 1)) {
      left = LeftOf(i == 0 ? corner.leaving : corner.arriving);
    }
    AddPair(data, corner.point, -left * halfWidth);
    if (closed || i < count - 1) {
      const uint32_t v = 2 * i;
      data.triangles.insert(data.triangles.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    }
  }
  // The first pair comes again, so that the texture need not run backwards over the last edge.
  data.vertices.insert(data.vertices.end(), {data.vertices[0], data.vertices[1]});
  if (addUvs) {
    AddLoopUvs(data, shape);
  }
  return data;
}

/// The offsets to the left of the one pair, or three, that a corner of a bevelled strip gets.
std::vector<Vec2> BevelOffsets(const Corner& corner, float thickness) {
  const float halfWidth = thickness / 2;
  const bool isSharp = !corner.IsRepeated() && std::abs(corner.HalfSine()) < 0.5f;
  if (!isSharp) {
    return {corner.Mitre() * halfWidth};
  }
  return {LeftOf(corner.arriving) * halfWidth, corner.Outwards() * (Sign(corner.HalfSine()) * thickness),
          LeftOf(corner.leaving) * halfWidth};
}

}  // namespace

int OutlinerTool::LoopIdx(int i, int count) {
  return count <= 0 ? i : (i % count + count) % count;
}

std::shared_ptr<Mesh> OutlinerTool::GetOutlineMesh(const Shape& shape, float thickness,
                                                   std::shared_ptr<Mesh> mesh, bool addUvs, bool closeEnd) {
  if (!mesh) {
    mesh = std::make_shared<Mesh>();
  }
  mesh->SetData(MitredStrip(shape, thickness / 2, addUvs, closeEnd));
  return mesh;
}

std::shared_ptr<Mesh> OutlinerTool::GetOutlineMesh(const Shape& shape, float thickness,
                                                   std::shared_ptr<Mesh> mesh, Color color, bool /*addUvs*/,
                                                   bool closeEnd) {
  const bool withUvs = closeEnd;
  mesh = GetOutlineMesh(shape, thickness, mesh, withUvs, true);
  MeshUtil::AddColorToMesh(*mesh, color);
  return mesh;
}

void OutlinerTool::GetSplitOutlineMesh(const Shape& shape, float thickness, Mesh& mesh, Color color,
                                       float unitsPrLoop) {
  MeshData data;
  for (int i = 0; Count(shape) >= 2 && i < Count(shape); ++i) {
    const Vec2 from = shape[i];
    const Vec2 to = PointAt(shape, i + 1);
    const Vec2 offset = LeftOf(Normalized(to - from)) * (thickness / 2);
    const float repeats = unitsPrLoop > 0 ? std::trunc(Distance(from, to) / unitsPrLoop) : 1;
    AddPair(data, from, offset);
    AddPair(data, to, offset);
    AddPairUvs(data, 0);
    AddPairUvs(data, std::max(1.0f, repeats));
    const uint32_t v = 4 * i;
    data.triangles.insert(data.triangles.end(), {v, v + 2, v + 1, v + 1, v + 2, v + 3});
  }
  mesh.SetData(std::move(data));
  MeshUtil::AddColorToMesh(mesh, color);
}

void OutlinerTool::NewOulineMeshAlgo(const Shape& shape, float thickness, Mesh& mesh, Color color) {
  MeshData data;
  for (int i = 0; Count(shape) >= 2 && i < Count(shape); ++i) {
    const std::vector<Vec2> offsets = BevelOffsets(Corner(shape, i), thickness);
    for (size_t pair = 0; pair < offsets.size(); ++pair) {
      const bool isLast = i == Count(shape) - 1 && pair == offsets.size() - 1;
      AddQuad(shape[i] + offsets[pair], shape[i] - offsets[pair], data.vertices, data.triangles, isLast);
    }
  }
  mesh.SetData(std::move(data));
  MeshUtil::AddColorToMesh(mesh, color);
}

void OutlinerTool::AddQuad(Vec2 p1, Vec2 p2, std::vector<Vec3>& verts, std::vector<uint32_t>& tris,
                           bool isLast) {
  const uint32_t here = verts.size();
  const uint32_t next = isLast ? 0 : here + 2;
  verts.emplace_back(p1, 0);
  verts.emplace_back(p2, 0);
  tris.insert(tris.end(), {here, next, here + 1, here + 1, next, next + 1});
}
