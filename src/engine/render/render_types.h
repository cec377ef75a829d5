#pragma once

/// Makes the renderer's components and kinds of content known.
void RegisterRenderTypes();
