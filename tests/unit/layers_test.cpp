// The layers of the code, held to their table: every include of the
// library and the programs, read from the sources, names a folder that its
// own folder may use. A folder uses those below it, never one above, so
// that no include runs back up and the library never reaches the
// programs.
#include "support/scratch.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{

// Each folder, with the folders its files may include from; its own is
// always allowed.
const std::map<std::string, std::set<std::string>> allowed = {
    {"src/chain", {}},
    {"src/base", {}},
    {"src/draws", {"chain"}},
    {"src/lists", {"chain", "base"}},
    {"src/checks", {"chain", "base", "draws"}},
    {"src/search", {"chain", "base", "draws"}},
    {"src/formats", {"chain", "base", "draws"}},
    {"src/make", {"chain", "base", "draws", "formats"}},
    {"src/api",
     {"chain", "base", "draws", "lists", "checks", "search", "formats",
      "make"}},
    {"apps/doubling-chain", {"chain"}},
    {"apps/doubling-chain-seed",
     {"chain", "base", "draws", "lists", "checks", "search", "formats",
      "make"}},
    // The Python module is built on the library's interface alone.
    {"python", {}},
};

std::vector<std::string>
sources(const std::string &folder)
{
	std::vector<std::string> names;
	DIR *d = opendir((PROJECT_DIR "/" + folder).c_str());
	if (!d)
		return names;
	while (dirent *e = readdir(d)) {
		std::string n = e->d_name;
		if (std::regex_match(n, std::regex(".*[.](cpp|h)")))
			names.push_back(folder + "/" + n);
	}
	closedir(d);
	return names;
}

// The folder that an include names: "checks" for "checks/input.h", and the
// including file's own for a bare name beside it.
std::string
folder_of(const std::string &include, const std::string &own)
{
	size_t slash = include.find('/');
	return slash == std::string::npos ? own : include.substr(0, slash);
}

TEST(Layers, EveryIncludeRunsDown)
{
	const std::regex include("#include \"([^\"]+)\"");
	size_t files = 0;
	for (const auto &[folder, uses] : allowed) {
		std::string own = folder.substr(folder.rfind('/') + 1);
		for (const std::string &file : sources(folder)) {
			files++;
			std::string text = read_file(PROJECT_DIR "/" + file);
			for (std::sregex_iterator
			         m(text.begin(), text.end(), include),
			     end;
			     m != end; ++m) {
				std::string to = folder_of((*m)[1], own);
				EXPECT_TRUE(to == own || uses.count(to))
				    << file << " includes " << (*m)[1];
			}
		}
	}
	// Every folder of the table was found, with its files.
	EXPECT_GE(files, 50u);
}

// Each folder of src/ and apps/ is in the table, so that a new one must
// be given its place.
TEST(Layers, EveryFolderHasItsPlace)
{
	for (const char *top : {"src", "apps"}) {
		DIR *d = opendir((PROJECT_DIR "/" + std::string(top)).c_str());
		ASSERT_NE(d, nullptr) << top;
		while (dirent *e = readdir(d)) {
			std::string n = e->d_name;
			if (e->d_type == DT_DIR && n[0] != '.') {
				EXPECT_TRUE(allowed.count(top + ("/" + n)))
				    << top << "/" << n;
			}
		}
		closedir(d);
	}
}

} // namespace
