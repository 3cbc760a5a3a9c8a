// A failed write is never a success: in every form, doubling-chain-seed
// ends with "write error" and its reason, status 2, or by SIGPIPE where
// the reader of a pipe has gone and the signal keeps its default action,
// as in any pipeline.
#include "support/case_name.h"
#include "support/seed_fixtures.h"

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace
{

struct Form {
	const char *form;
	std::vector<std::string> args;
};

// The forms, with the files of the folder given: listed with a stand-in,
// each row run with the folder that the suite's rows share.
std::vector<Form>
forms(const std::string &dir)
{
	const std::string g = dir + "/graph-with-a-long-name";
	// Past the 4096 bytes of a stdio buffer: 100 lines of a name each.
	std::vector<std::string> hundred(100, g);
	return {
	    {"the second of one file", {g}},
	    {"-H", {"-H", g}},
	    {"two files", {g, g}},
	    {"a hundred files", hundred},
	    // The run ends at the line's write, before the next file is read.
	    {"a file, then one missing", {g, dir + "/missing"}},
	    {"a list", {"-c", dir + "/one.list"}},
	    {"a list past the buffer", {"-c", dir + "/many.list"}},
	    {"a list, then a graph that fails", {"-c", dir + "/two.list"}},
	    // A part listed alone, which --strict fails once it is checked.
	    {"a part, --strict", {"-c", "--strict", dir + "/part.list"}},
	    {"--make, a part on one thread",
	     {"-j1", "--make", "1797595200", "300000", "--part", "2/3"}},
	    // A split that fails only at the last write, and one past a
	    // block of 64 kB, that fails at its first.
	    {"--split", {"--split", "1797595200", "1000", "10"}},
	    {"--split past a block",
	     {"--split", "1797595200", "100000", "100000"}},
	    {"--version", {"--version"}},
	    {"--help", {"--help"}},
	    // The small graph fails only at the last write.
	    {"--make, a small graph", {"--make", "1797595200", "10"}},
	    {"--make", {"--make", "1797595200", "100000"}},
	    // Made by four threads, each chunk of whichever thread.
	    {"--make in four threads",
	     {"-j4", "--make", "1797595200", "300000"}},
	    {"--make, a part",
	     {"-j4", "--make", "1797595200", "300000", "--part", "2/3"}},
	    // Each format fails as the text does; a header is a write too.
	    {"--make in METIS's, on one thread",
	     {"-j1", "--make", "1797595200", "100000", "--format", "metis"}},
	    {"--make in METIS's, in four threads",
	     {"-j4", "--make", "1797595200", "300000", "--format", "metis"}},
	    {"--make in bin",
	     {"-j4", "--make", "1797595200", "300000", "--format", "bin"}},
	    {"--make of a header alone",
	     {"--make", "1797595200", "1", "--format", "mtx"}},
	};
}

struct Target {
	const char *to;
	bool sigpipe_ignored;
	int err; // 0: SIGPIPE ends it
};

const Target targets[] = {
    {"/dev/full", false, ENOSPC},
    {"-", false, EBADF},
    {"", true, EPIPE},
    {"", false, 0},
};

// Each form into each target is a test, its form given by its place; the
// files that the forms read are made once for them. The suite's other
// test shares its fixture.
class SeedWrites : public testing::TestWithParam<std::tuple<size_t, Target>>
{
      protected:
	static void SetUpTestSuite()
	{
		dir = std::make_unique<Scratch>();
		const Scratch &d = *dir;
		const std::string g =
		    graph_file(d, expected(10, fixture_second), fixture_time,
		               "graph-with-a-long-name");
		write_file(d / "one.list", "1797595200 10 " + g + "\n");
		// Part 1/9 of the graph on 10 vertices: source 1's lines.
		const std::string part = graph_file(
		    d, expected(10, fixture_second, 4), fixture_time, "part");
		write_file(d / "part.list", "1797595200 10 1/9 " + part + "\n");
		std::string many;
		for (int k = 0; k < 300; k++)
			many += "1797595200 10 " + g + "\n";
		write_file(d / "many.list", many);
		// A graph whole, then one that is not: the run ends at the
		// first failed write, and says nothing of the second.
		std::vector<std::string> v =
		    lines(expected(10, fixture_second));
		v[4] = other_weight(v[4]);
		const std::string bad =
		    graph_file(d, joined(v), fixture_time, "bad");
		write_file(d / "two.list", "1797595200 10 " + g +
		                               "\n1797595200 10 " + bad + "\n");
	}
	static void TearDownTestSuite()
	{
		dir.reset();
	}
	static inline std::unique_ptr<Scratch> dir;
};

TEST_P(SeedWrites, EveryFormSaysAFailedWrite)
{
	const Form f = forms(dir->path)[std::get<0>(GetParam())];
	const Target &t = std::get<1>(GetParam());
	Invocation opt = seed_invocation(f.args);
	opt.out_to = t.to;
	opt.reader_gone = *t.to == '\0';
	opt.ignore_sigpipe = t.sigpipe_ignored;
	Result r = run(opt);
	std::string what = std::string(f.form) + " into " +
	                   (*t.to ? t.to : "a pipe") +
	                   (t.sigpipe_ignored ? ", SIGPIPE ignored" : "");
	if (t.err == 0) {
		EXPECT_TRUE(r.killed_by(SIGPIPE))
		    << what << ": " << r.status << " " << r.err;
		EXPECT_EQ(r.err, "") << what;
		return;
	}
	expect_run(r, 2, "",
	           std::string("doubling-chain-seed: write error: ") +
	               strerror(t.err) + "\n",
	           what);
}

INSTANTIATE_TEST_SUITE_P(
    , SeedWrites,
    testing::Combine(testing::Range(size_t(0), forms("").size()),
                     testing::ValuesIn(targets)),
    [](const testing::TestParamInfo<std::tuple<size_t, Target>> &info) {
	    const Target &t = std::get<1>(info.param);
	    return case_name(forms("")[std::get<0>(info.param)].form) +
	           "_into_" +
	           (*t.to == '-'        ? std::string("a_closed_descriptor")
	            : *t.to             ? case_name(t.to)
	            : t.sigpipe_ignored ? std::string("a_pipe_SIGPIPE_ignored")
	                                : std::string("a_pipe"));
    });

// The close of standard output is its last write: where it fails, every
// form that writes says so, status 2, after what it wrote.
TEST_F(SeedWrites, AFailedCloseIsAWriteError)
{
	const std::string g = quote(dir->path + "/graph-with-a-long-name");
	for (const std::string &args : std::vector<std::string>{
	         g, "-c " + quote(dir->path + "/one.list"),
	         "--split 1797595200 10 2", "--make 1797595200 10", "--version",
	         "--help"}) {
		Result r = shell_in(*dir, preloaded({CLOSE_FAILS}) +
		                              "doubling-chain-seed " + args);
		EXPECT_TRUE(r.exited(2)) << args << ": " << r.status;
		EXPECT_FALSE(r.out.empty()) << args;
		EXPECT_EQ(r.err, "doubling-chain-seed: write error: "
		                 "Input/output error\n")
		    << args;
	}
}

// A file size limit stops --make in several threads where it stops the
// generator: all that is written is the graph's, up to the limit.
TEST_F(SeedWrites, MakeStopsAtAFileSizeLimit)
{
	const std::string want = expected(300000, fixture_second, 10000);
	for (bool ignored : {false, true}) {
		Scratch dir;
		Invocation opt =
		    seed_invocation({"-j4", "--make", "1797595200", "300000"});
		opt.out_to = dir / "out";
		opt.file_limit = 100000;
		opt.ignore_sigxfsz = ignored;
		Result r = run(opt);
		if (ignored)
			expect_run(r, 2, want.substr(0, 100000),
			           "doubling-chain-seed: write error: File too "
			           "large\n",
			           "SIGXFSZ ignored");
		else
			EXPECT_TRUE(r.killed_by(SIGXFSZ)) << r.status;
		EXPECT_EQ(r.out, want.substr(0, 100000)) << ignored;
	}
}

} // namespace
