/*
 * Ties the burst's symbol name to StarOn, the class addSparkleBurst expects back.
 */
#include "com/particleEffect/EffectClasses.h"

#include "com/particleEffect/StarOn.h"
#include "runtime/library/Library.h"

namespace game {

void registerEffectClasses(rt::Library& library) { library.linkClass<StarOn>(SparkleBurstName); }

}  // namespace game
