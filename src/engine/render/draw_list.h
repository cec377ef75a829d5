#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/view.h"

class Drawable;
class Material;
class Mesh;
class Texture;
class VertexArray;

/// A corner of geometry that is built anew for each picture, in world space.
struct BatchVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
  /// For the shader's own use: it arrives as `aChannels`.
  Vec4 extra;
};

/// A run of triangles, and all that is needed to draw it.
struct DrawCall {
  /// Whether it is small and plain enough to be joined with others that look alike.
  bool MayMerge() const;

  const Material* material = nullptr;
  /// Null for a batch, whose triangles are in the list itself, and for a joined mesh.
  const Mesh* mesh = nullptr;
  /// Set for a joined mesh, which is only on the GPU.
  const VertexArray* vertices = nullptr;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  /// Set where the triangles are in order of facing: this many indexes face the eye, and are all that the
  /// surface needs. The outline needs only the rest.
  std::optional<uint32_t> facingCount;
  /// Takes the place of the material's "_MainTex".
  const Texture* texture = nullptr;
  Mat4 model{1};
  Color tint{1, 1, 1, 1};
  /// In pixels.
  std::optional<Rect> clip;
  /// Set on the first model of a group, which must not be hidden by the scene behind the group.
  bool clearsDepth = false;
  /// Whether its shader, and whoever added it, allow it to be simplified and merged.
  bool reducible = false;
};

/// `Exact` is for a mesh that is drawn again with another material, which must meet the very same surface.
enum class MeshDetail { AsNeeded, Exact };

/// Collects what one view draws, and puts it in order. Geometry is copied; meshes, materials and textures
/// must live until the picture is drawn.
class DrawList {
 public:
  explicit DrawList(const View& view) : view(view) {}

  const View& GetView() const { return view; }

  /// Triangles in world space. Batches in a row that share material, texture and clip become one draw.
  void AddBatch(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices,
                const Material& material, const Texture* texture = nullptr);
  /// A part of a mesh, or all of it for a `subMesh` that it lacks. `centre` sorts it by distance.
  void AddMesh(const Mesh& mesh, int subMesh, const Material& material, const Mat4& model, const Color& tint,
               const Vec3& centre, MeshDetail detail = MeshDetail::AsNeeded);
  /// For a group: draws a model or an effect below it at this point of its order, under the current clip.
  void AddNested(Drawable& drawable);

  /// Keeps what follows within a rectangle of pixels, and within the clips pushed before.
  void PushClip(const Rect& pixels);
  void PopClip();

  /// Lets a drawable add itself.
  void Add(Drawable& drawable);
  /// Swaps distant meshes for simpler ones. At a coarseness of 1 they stray by under a pixel.
  void Simplify(float coarseness);
  /// At most what drawing it takes, outlines included.
  int TriangleCount() const;
  /// Solid things from near to far, the background, then the rest by sorting order, queue and far to near.
  std::vector<const DrawCall*> Sorted() const;
  /// A quad with uvs from corner to corner, drawn after everything solid: a background, or a blit.
  void AddFullPicture(const Material& material, const Texture* texture = nullptr);
  bool HasMeshes() const;
  std::span<const BatchVertex> BatchVertices() const { return batchVertices; }
  std::span<const uint32_t> BatchIndices() const { return batchIndices; }

 private:
  struct SortKey {
    bool transparent = false;
    int sortingOrder = 0;
    int queue = 0;
    float depth = 0;

    auto operator<=>(const SortKey&) const = default;  // NOLINT(modernize-use-nullptr): there is no pointer.
  };

  /// What a mesh is simplified from.
  struct Original {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    float unseenError = 0;
  };

  struct Entry {
    SortKey key;
    DrawCall call;
    Original original;
  };

  SortKey KeyFor(int queue, const Vec3& centre) const;
  /// In a group, draws the newest mesh before the transparent ones just ahead of it, which would hide it.
  void MoveBeforeGlass();
  std::optional<Rect> CurrentClip() const;

  View view;
  std::vector<Entry> entries;
  std::vector<BatchVertex> batchVertices;
  std::vector<uint32_t> batchIndices;
  std::vector<Rect> clips;

  // Of the drawable that is being added.
  size_t firstEntry = 0;
  int sortingOrder = 0;
  Vec3 origin{0};
  std::optional<SortKey> groupKey;
  bool groupHasMesh = false;
};
