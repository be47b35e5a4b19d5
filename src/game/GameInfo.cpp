// Build settings of the game, reachable from code.
namespace game {
const char* applicationId() { return GG_APP_ID; }
}  // namespace game
