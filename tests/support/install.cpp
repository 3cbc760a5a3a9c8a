/*
 * Runs CMake's install once for each name in the build folder's components file, stopping at the
 * first failure.
 */
#include "install.h"

#include "environment.h"
#include "reference.h"
#include "scratch.h"

#include <stdexcept>

std::vector<std::string>
user_components()
{
	std::vector<std::string> names =
	    lines(read_file(BUILD_DIR "/components"));
	// An empty list would otherwise let install_under install nothing and return a Result that no
	// run had filled.
	if (names.empty())
		throw std::runtime_error(BUILD_DIR "/components lists none");
	return names;
}

Result
install_under(const std::string &prefix, std::vector<std::string> *listed)
{
	Result r;
	for (const std::string &name : user_components()) {
		r = shell(quote(CMAKE_PROGRAM) + " --install " +
		              quote(BUILD_DIR) + " --prefix " + quote(prefix) +
		              " --component " + quote(name) + " >/dev/null",
		          300);
		if (!r.exited(0))
			return r;
		// Read only after a success, so on a later failure *listed still holds the files of the
		// components before it.
		if (listed)
			for (const std::string &file :
			     lines(read_file(BUILD_DIR "/install_manifest_" +
			                     name + ".txt")))
				listed->push_back(file);
	}
	return r;
}
