/*
 * Puts graph texts in files with a chosen time, runs the seed program on them, and works out
 * separately what it should say. A path from graph_file goes to seed as an argument or as standard
 * input, and the result is held to an expected answer. For altered or cut texts, listed_says
 * rebuilds the graph and walks both line by line, keeping each rebuilt graph for the life of the
 * process.
 */
#include "seed_fixtures.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <sys/stat.h>

std::string
graph_file(const Scratch &dir, const std::string &text, time_t mtime,
           const std::string &name)
{
	std::string path = dir / name;
	write_file(path, text);
	// Set after the write, which would itself stamp the file with the present time.
	struct timespec t[2] = {{mtime, 0}, {mtime, 0}};
	if (utimensat(AT_FDCWD, path.c_str(), t, 0) != 0)
		throw std::runtime_error("cannot set the time of " + path);
	return path;
}

Invocation
seed_invocation(std::vector<std::string> args, const std::string &in,
                int timeout_seconds)
{
	Invocation opt;
	opt.program = DOUBLING_CHAIN_SEED;
	opt.args = std::move(args);
	opt.in_from = in;
	opt.timeout_seconds = timeout_seconds;
	return opt;
}

Result
seed(std::vector<std::string> args, const std::string &in, int timeout_seconds)
{
	return run(seed_invocation(std::move(args), in, timeout_seconds));
}

Result
shell_in(const Scratch &dir, const std::string &command, int timeout_seconds)
{
	// The exit joins the command's last line, so a command must not end in a newline: bash rejects
	// a line that starts with ||.
	return shell(user_env() + "cd " + quote(dir.path) + "\n" + command +
	                 " || exit $?",
	             timeout_seconds);
}

void
expect_found(const std::string &path, const std::string &answer,
             int timeout_seconds)
{
	// The list runs all three before the first is checked, so a hanging program can take three
	// times the limit.
	for (const Result &r : {seed({path}, "/dev/null", timeout_seconds),
	                        seed({"-"}, path, timeout_seconds),
	                        seed({}, path, timeout_seconds)})
		expect_run(r, 0, answer + "\n", "", answer);
}

std::string
other_weight(const std::string &line)
{
	size_t at = line.rfind(' ') + 1;
	// The remainder turns 999 into 1 and raises other weights by one, 209 to 210, so a weight in
	// range never stays the same.
	return line.substr(0, at) +
	       std::to_string(std::stoi(line.substr(at)) % 999 + 1);
}

std::string
line_changed(const std::string &text, size_t k, bool lost)
{
	std::vector<std::string> v = lines(text);
	if (lost)
		v.erase(v.begin() + long(k) - 1);
	else
		v[k - 1] = other_weight(v[k - 1]);
	return joined(v);
}

void
set_weight(std::string &line, const std::string &w)
{
	line = line.substr(0, line.rfind(' ') + 1) + w;
}

std::string
shown(const std::string &line)
{
	std::string s;
	// The cut comes before the escaping, so the result can hold more than 28 characters.
	for (char c : line.substr(0, 28))
		s += c == '\\'   ? "\\\\"
		     : c == '\r' ? "\\r"
		     : c == '\n' ? "\\n"
		     : c == '\0' ? "\\0"
		                 : std::string(1, c);
	return "\"" + s + "\"";
}

std::string
listed_says(const std::string &text, unsigned second, long long n)
{
	// The reference of a second and count, and its lines, made once: the
	// rows of a table ask for the same one many times.
	static std::map<std::pair<unsigned, long long>,
	                std::pair<std::string, std::vector<std::string>>>
	    made;
	auto [it, is_new] = made.try_emplace({second, n});
	if (is_new)
		it->second = {expected(n, second), lines(expected(n, second))};
	const std::string &want = it->second.first;
	if (text == want)
		return "";
	const std::vector<std::string> &w = it->second.second;
	std::vector<std::string> t = lines(text);
	const std::string s = std::to_string(second);
	auto vertices = [](long long count) {
		return std::to_string(count) +
		       (count == 1 ? " vertex" : " vertices");
	};
	if (!t.empty() && text.back() == '\n') {
		// The last line's target is the count: "v9 v10 5" gives 10. The text must equal that whole
		// graph, so an altered one falls through to the comparison by lines.
		const std::string &last = t.back();
		long long m = std::atoll(last.c_str() + last.find(" v") + 2);
		if (m != n && text == expected(m, second))
			return "it is" + of + s + " on " + vertices(m) +
			       ", not " + std::to_string(n);
	}
	size_t k = 0;
	// A last line without its newline does not count as matched, so a graph lacking only that
	// newline is cut short in its last line.
	while (k < t.size() && k < w.size() && t[k] == w[k] &&
	       (k + 1 < t.size() || text.back() == '\n'))
		k++;
	const std::string at = std::to_string(k);
	if (k == w.size())
		return "goes on after line " + at + ", the end of" + of + s +
		       " on " + vertices(n);
	// Where the graph's next line starts a source, a part may end.
	if (k == t.size()) {
		// A source's first edge goes to the next vertex. On 10 vertices, after four lines "v2 v3"
		// comes next and the hint is added; after three, "v1 v9" does and it is not.
		const std::string &next = w[k];
		bool moves =
		    k > 0 && std::atoll(next.c_str() + next.find(" v") + 2) ==
		                 std::atoll(next.c_str() + 1) + 1;
		return "cut short after line " + at + " of" + of + s +
		       (moves ? part_hint : "");
	}
	const std::string line = std::to_string(k + 1);
	bool last_unended = k + 1 == t.size() && text.back() != '\n';
	if (last_unended && w[k].compare(0, t[k].size(), t[k]) == 0)
		return "cut short in line " + line + " of" + of + s;
	return "line " + line + " differs from" + of + s + ": it holds " +
	       shown(t[k]) + " where the graph has " + shown(w[k]);
}

Shown
shown(const std::string &err, const std::string &verb)
{
	const std::string tool = "doubling-chain-seed: ";
	auto of_task = [&](const std::string &piece, const std::string &v) {
		return piece.rfind(tool + v + " ", 0) == 0;
	};
	Shown s;
	bool others = false; // the last line shown was another task's
	size_t at = 0;
	while (at < err.size()) {
		size_t cr = err.find('\r', at);
		std::string piece = err.substr(at, cr - at);
		if (of_task(piece, verb)) {
			s.lines.push_back(piece);
			others = false;
		} else if (of_task(piece, "searched") ||
		           of_task(piece, "checked") ||
		           of_task(piece, "made")) {
			others = true;
		} else if (!piece.empty() && cr != std::string::npos &&
		           piece.find_first_not_of(' ') == std::string::npos) {
			// Spaces erase the status line before them, so those after another task's line are not
			// recorded, though they still move where the remaining text starts.
			if (!others)
				s.erases.push_back(piece.size());
			others = false;
			s.after = err.substr(cr + 1);
		}
		if (cr == std::string::npos)
			break;
		at = cr + 1;
	}
	return s;
}

std::string
trimmed(const std::string &line)
{
	// For a line of spaces alone the search gives npos, and npos + 1 is 0, so the result is empty.
	return line.substr(0, line.find_last_not_of(' ') + 1);
}
