#pragma once
#include <filesystem>

namespace rt::xdg {

// The user's base directories as the XDG rules give them: the variable when it holds an
// absolute path, else the usual place under the home directory.
std::filesystem::path home();
std::filesystem::path dataHome();     // $XDG_DATA_HOME or ~/.local/share
std::filesystem::path stateHome();    // $XDG_STATE_HOME or ~/.local/state
std::filesystem::path picturesDir();  // $XDG_PICTURES_DIR or ~/Pictures

}  // namespace rt::xdg
