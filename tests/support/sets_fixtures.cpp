#include "sets_fixtures.h"

#include <stdexcept>
#include <sys/stat.h>

void
write_graphs(const Scratch &dir)
{
	const std::string a = expected(1000, second_a);
	graph_file(dir, a, second_a + 3, "a.txt");
	graph_file(dir, expected(100, second_b), second_b + 3, "b.txt");
	for (const char *name : {"with space.txt", "new\nline.txt",
	                         "back\\slash.txt", "cr\rname.txt"})
		graph_file(dir, expected(10, second_c), second_c + 3, name);
	// A name that starts as a part's field does in a list.
	if (mkdir((dir / "1").c_str(), 0777) != 0)
		throw std::runtime_error("cannot make " + dir / "1");
	graph_file(dir, expected(10, second_c), second_c + 3, "1/2 x.txt");
	// Names whose first field has a slash but is not digits, one slash
	// and digits, or is digits alone.
	for (const char *d : {"1/2", "5"})
		if (mkdir((dir / d).c_str(), 0777) != 0)
			throw std::runtime_error("cannot make " + dir / d);
	for (const char *name : {"1/2/3 x.txt", "5/ x.txt", "123 x.txt"})
		graph_file(dir, expected(10, second_c), second_c + 3, name);
	std::vector<std::string> v = lines(a);
	v[499] = other_weight(v[499]);
	graph_file(dir, joined(v), second_a + 3, "altered.txt");
	graph_file(dir, joined(v), second_a + 3, "new\naltered.txt");
	graph_file(dir, expected(1000, second_a, 5000), second_a + 3,
	           "cut.txt");
	graph_file(dir, a + "v1 v2 5\n", second_a + 3, "longer.txt");
	graph_file(dir, "", second_a + 3, "empty.txt");
	graph_file(dir, "", second_a + 3, "empty.list");
	graph_file(dir, expected(2, second_a), second_a + 3, "two.txt");
	graph_file(dir, expected(3, second_a), second_a + 3, "three.txt");
	// The graph of a.txt in three parts: sources 1 to 333, 334 to 666
	// and 667 to 999.
	const std::vector<std::string> whole = lines(a);
	std::vector<std::string> parts(3);
	for (const std::string &l : whole) {
		long long src = std::stoll(l.substr(1));
		parts[src <= 333 ? 0 : src <= 666 ? 1 : 2] += l + "\n";
	}
	for (int k = 0; k < 3; k++)
		graph_file(dir, parts[size_t(k)], second_a + 3,
		           "part-" + std::to_string(k + 1) + ".txt");
	graph_file(dir, parts[1], second_a + 3, "new\npart.txt");
	// The second part with another weight in a source's last step, which
	// reaches vertex 1000.
	std::vector<std::string> last = lines(parts[1]);
	for (std::string &l : last)
		if (l.rfind("v488 v1000 ", 0) == 0)
			l = other_weight(l);
	graph_file(dir, joined(last), second_a + 3, "part-2-last.txt");
	const std::vector<std::string> second = lines(parts[1]);
	graph_file(dir,
	           joined(std::vector<std::string>(second.begin(),
	                                           second.begin() + 10)),
	           second_a + 3, "part-2-cut.txt");
}

void
expect_command(const Scratch &dir, const Command &c)
{
	expect_run(shell_in(dir, c.command, 10), c.status, c.out, c.err,
	           c.what);
}

std::string
list(const std::string &lines)
{
	return "printf '%s' " + quote(lines) + " > l.list\n";
}

std::string
parts_missing(const std::string &parts)
{
	return warning + "parts " + parts +
	       " of the graph of second 1797595200 on 1000 vertices are not "
	       "listed\n";
}
