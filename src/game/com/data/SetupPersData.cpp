/*
 * Fills the three shared records with starting looks, guarded by a flag that lives with the shared
 * values. Every dress-up key is first written as 0, then the defaults go on top, so the order of
 * the loops matters.
 */
#include "com/data/SetupPersData.h"

#include "com/data/Repository.h"

namespace game {

namespace {
struct DefaultLook {
    int hair, tiara, eye, earrings, eyebrows, dress, top, bottom, wings, manusi, overtop, shoes;
};
// The looks the fairies wear when the game starts; every other key is 0.
constexpr DefaultLook kDefaults[3] = {
    {10, 5, 9, 11, 14, 4, 0, 0, 32, 10, 0, 1},
    {14, 13, 6, 27, 13, 0, 24, 7, 29, 0, 0, 2},
    {4, 28, 4, 10, 13, 18, 0, 0, 22, 0, 28, 3},
};
}  // namespace

void SetupPersData::setupPers() {
    if (!Repository::firstSetup) return;
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n)
        for (const auto& key : Repository::persDressupArray(n)) Repository::persRecord(n).set(key, 0);
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n)
        for (const auto& key : Repository::COMMON_DRESSUP_ELEMENTS) Repository::persRecord(n).set(key, 0);
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n) {
        // Fairies count from 1, rows from 0.
        const DefaultLook& d = kDefaults[n - 1];
        CharacterRecord& r = Repository::persRecord(n);
        r.set("hair", d.hair);
        r.set("tiara", d.tiara);
        // The eye key carries the fairy's letter: fairy 2 gets 6 under eyeB.
        r.set("eye" + Repository::persLetter(n), d.eye);
        r.set("earrings", d.earrings);
        r.set("eyebrows", d.eyebrows);
        r.set("dress", d.dress);
        r.set("top", d.top);
        r.set("bottom", d.bottom);
        r.set("wings", d.wings);
        r.set("manusi", d.manusi);
        r.set("overtop", d.overtop);
        r.set("shoes", d.shoes);
    }
    // Later calls return at once until Repository::resetToDefaults raises the flag again.
    Repository::firstSetup = false;
}

}  // namespace game
