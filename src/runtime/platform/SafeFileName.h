#pragma once
#include <string>

namespace rt {

// Turns a name chosen elsewhere (a store name, a picture hint) into one plain file name
// that stays inside its folder: only [A-Za-z0-9._-] survive, anything else becomes '_',
// a leading dot becomes '_' (so neither "..", "." nor a hidden file can come out), and
// the length is bounded. An empty result becomes `fallback`.
std::string safeFileName(const std::string& name, const std::string& fallback = "_");

}  // namespace rt
