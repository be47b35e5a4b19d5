#pragma once
// Art that reaches into the game: the build must refuse it.
#include "codeIgniter.h"
#include "runtime/display/Clip.h"
