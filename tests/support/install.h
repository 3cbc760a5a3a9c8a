// The project installed from the build tree as the README's install puts
// it under a prefix, for the tests that run what it installs.
#pragma once

#include "driver.h"

#include <string>
#include <vector>

// The components of a user's install, in the order that build/components
// lists them.
std::vector<std::string> user_components();

// Installs every component of a user's install under prefix, one at a
// time by name: each lists what it put there in
// build/install_manifest_NAME.txt, and build/install_manifest.txt, the
// list of the user's own install that the README's removal reads, stays
// as it was. The lists read back into *listed are this install's where
// no other from the build folder runs meanwhile, as ctest has it
// (tests/docs/CMakeLists.txt). The result of the first install that
// fails, or of the last.
Result install_under(const std::string &prefix,
                     std::vector<std::string> *listed = nullptr);
