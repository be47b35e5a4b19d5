#pragma once
// The drawing model must not paint.
#include "runtime/graphics/Graphics.h"
#include "runtime/render/Renderer.h"
