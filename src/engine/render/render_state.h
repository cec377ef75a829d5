#pragma once

/// `Off` is for solid things; `Replace` also overwrites what is there, but honours an alpha below 1.
enum class BlendMode { Off, Alpha, Additive, Multiply, Replace };
enum class CullMode { Off, Back, Front };

/// What a material does with the stencil buffer and its property "_Stencil".
enum class StencilMode { Off, Write, Equal, NotEqual };

/// How a material's fragments meet what has already been drawn.
struct RenderState {
  BlendMode blend = BlendMode::Off;
  CullMode cull = CullMode::Back;
  StencilMode stencil = StencilMode::Off;
  bool depthTest = true;
  bool depthWrite = true;
  bool colorWrite = true;

  bool operator==(const RenderState&) const = default;
};
