#pragma once

#include "engine/scene/component.h"

/// How Slicer is to cut its object.
class Sliceable : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Value("_isSolid", _isSolid);
    fields.Value("_reverseWindTriangles", _reverseWindTriangles);
    fields.Value("_useGravity", _useGravity);
    fields.Value("_shareVertices", _shareVertices);
    fields.Value("_smoothVertices", _smoothVertices);
  }

  /// Closes the cut with a cap.
  bool IsSolid() const { return _isSolid; }
  void SetIsSolid(bool value) { _isSolid = value; }
  /// Gives an object that is not solid a back to every triangle.
  bool ReverseWireTriangles() const { return _reverseWindTriangles; }
  void SetReverseWireTriangles(bool value) { _reverseWindTriangles = value; }
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool value) { _useGravity = value; }
  /// Lets the parts of cut triangles reuse vertices.
  bool ShareVertices() const { return _shareVertices; }
  void SetShareVertices(bool value) { _shareVertices = value; }
  /// Works out smooth normals afresh.
  bool SmoothVertices() const { return _smoothVertices; }
  void SetSmoothVertices(bool value) { _smoothVertices = value; }

 private:
  bool _isSolid = true;
  bool _reverseWindTriangles = false;
  bool _useGravity = false;
  bool _shareVertices = false;
  bool _smoothVertices = false;
};
