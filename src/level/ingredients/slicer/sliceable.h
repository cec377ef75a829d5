#pragma once

#include "engine/scene/component.h"

/// How Slicer is to cut its object.
class Sliceable : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Value("isSolid", isSolid);
    fields.Value("reverseWindTriangles", reverseWindTriangles);
    fields.Value("useGravity", useGravity);
    fields.Value("shareVertices", shareVertices);
    fields.Value("smoothVertices", smoothVertices);
  }

  /// Closes the cut with a cap.
  bool IsSolid() const { return isSolid; }
  void SetIsSolid(bool value) { isSolid = value; }
  /// Gives an object that is not solid a back to every triangle.
  bool ReverseWireTriangles() const { return reverseWindTriangles; }
  void SetReverseWireTriangles(bool value) { reverseWindTriangles = value; }
  bool UseGravity() const { return useGravity; }
  void SetUseGravity(bool value) { useGravity = value; }
  /// Lets the parts of cut triangles reuse vertices.
  bool ShareVertices() const { return shareVertices; }
  void SetShareVertices(bool value) { shareVertices = value; }
  /// Works out smooth normals afresh.
  bool SmoothVertices() const { return smoothVertices; }
  void SetSmoothVertices(bool value) { smoothVertices = value; }

 private:
  bool isSolid = true;
  bool reverseWindTriangles = false;
  bool useGravity = false;
  bool shareVertices = false;
  bool smoothVertices = false;
};
