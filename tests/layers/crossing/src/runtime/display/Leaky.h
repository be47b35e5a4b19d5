#pragma once
// The runtime must not know the art.
#include "art/Draw.h"
