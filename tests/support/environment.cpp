/*
 * Builds fragments of bash text for the scripts that tests hand to shell(), and asks that shell
 * which commands exist. Paths go through quote() first, so a space in one cannot split a word.
 * Fragments that precede a command end in a space or a line feed, so the command can be appended
 * directly.
 */
#include "environment.h"

#include "driver.h"

std::string
quote(const std::string &word)
{
	std::string q = "'";
	// Nothing can be escaped inside single quotes, so a quote closes the word, adds \' and reopens
	// it: it's becomes 'it'\''s'.
	for (char c : word)
		q += c == '\'' ? std::string("'\\''") : std::string(1, c);
	return q + "'";
}

std::string
preloaded(const std::vector<std::string> &libraries)
{
	std::string path, names;
	for (const std::string &lib : libraries) {
		size_t slash = lib.rfind('/');
		// /a/x.so and /b/y.so give LD_LIBRARY_PATH='/a':'/b' LD_PRELOAD='x.so':'y.so'.
		path += (path.empty() ? "" : ":") + quote(lib.substr(0, slash));
		names +=
		    (names.empty() ? "" : ":") + quote(lib.substr(slash + 1));
	}
	return "LD_LIBRARY_PATH=" + path + " LD_PRELOAD=" + names + " ";
}

std::string
bin_dir()
{
	std::string bin = DOUBLING_CHAIN;
	return bin.erase(bin.rfind('/'));
}

std::string
user_env()
{
	// faketime preloads its library ahead of AddressSanitizer's runtime,
	// as do the tests that preload it themselves, and the runtime refuses
	// to start so unless told that it may.
	return "export PATH=" + quote(bin_dir()) +
	       ":\"$PATH\" TZ='<+14>-14' "
	       "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}"
	       "verify_asan_link_order=0\n";
}

bool
installed(const std::string &command)
{
	return shell("command -v " + command + " >/dev/null").exited(0);
}

std::string
not_installed(const std::string &command)
{
	static const struct {
		const char *command, *package;
	} packages[] = {
	    {"man", "man-db"},
	    {"faketime", "faketime"},
	};
	// A command outside the table is taken to share its package's name.
	std::string package = command;
	for (auto &p : packages)
		if (command == p.command)
			package = p.package;
	return command + " is not installed (Debian package " + package + ")";
}

std::string
man_command(const std::string &page, bool warnings)
{
	return std::string("LC_ALL=C MANWIDTH=80 man ") +
	       (warnings ? "--warnings " : "") + "-l " + quote(page);
}
