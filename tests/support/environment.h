// The shell's setting for the commands that tests run as users type them:
// words quoted, libraries preloaded, the programs on PATH, the tools a
// test needs, and the manual pages as a reader sees them.
#pragma once

#include <string>
#include <vector>

// The word in single quotes, safe in a shell command whatever it holds.
std::string quote(const std::string &word);

// Shell assignments that preload the libraries, in order, before a
// command: by name and library path, as LD_PRELOAD splits a path at
// spaces.
std::string preloaded(const std::vector<std::string> &libraries);

// The folder of the built programs.
std::string bin_dir();

// Shell commands that set up a user's environment for a documented
// command: the programs first on PATH, and a time zone far from UTC, so
// that a recipe that is right only in UTC fails.
std::string user_env();

// Whether the shell finds the command.
bool installed(const std::string &command);
// Why a test that needs the command is skipped, naming its Debian package.
std::string not_installed(const std::string &command);

// The shell command that renders a manual page as a reader sees it, in 80
// columns; with warnings, groff's warnings go to standard error.
std::string man_command(const std::string &page, bool warnings = false);
