// Bad arguments throw std::invalid_argument in the tool's words, an input
// that cannot be read std::runtime_error with its reason; nothing ends
// the process.
#include <doubling-chain/doubling-chain.h>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace dc = doubling_chain;

namespace
{

template <class Call>
std::string
refusal(Call call)
{
	try {
		call();
	} catch (const std::invalid_argument &e) {
		return e.what();
	}
	return "(none)";
}

TEST(ApiArguments, AreRefusedInTheToolsWords)
{
	EXPECT_EQ(refusal([] { dc::part_of(-1); }),
	          "N must be a whole number from 0 to 2147483647, not \"-1\"");
	const std::string part = "the part must be K/P with K from 1 to P and "
	                         "P from 1 to 2147483647, not ";
	EXPECT_EQ(refusal([] { dc::part_of(10, 3, 2); }), part + "\"3/2\"");
	EXPECT_EQ(refusal([] { dc::part_of(10, 0, 2); }), part + "\"0/2\"");
	EXPECT_EQ(refusal([] { dc::part_of(10, 1, 0); }), part + "\"1/0\"");
	// The bounds themselves are parts.
	EXPECT_EQ(dc::part_of(0).last, 0);
	EXPECT_EQ(dc::part_of(10, 2147483647, 2147483647).first, 10);
	// A part whose sources are not its own.
	dc::Part wrong = dc::part_of(10, 1, 2);
	wrong.last++;
	EXPECT_EQ(refusal([&] { dc::lines_of(wrong); }),
	          "part 1/2 of the graph on 10 vertices holds the sources from "
	          "1, not 1, to 6, not 7");
	wrong = dc::part_of(10, 2, 2);
	wrong.first--;
	EXPECT_EQ(refusal([&] { dc::lines_of(wrong); }),
	          "part 2/2 of the graph on 10 vertices holds the sources from "
	          "6, not 5, to 10, not 10");
	dc::Settings settings;
	settings.threads = -1;
	EXPECT_EQ(refusal([&] { dc::edges(1, dc::part_of(10), settings); }),
	          "threads must be 0, one a CPU, or more, not -1");
	EXPECT_EQ(refusal([] { dc::Input::descriptor(-1); }),
	          "a descriptor is 0 or more, not -1");
}

TEST(ApiArguments, AnInputThatCannotBeReadSaysWhy)
{
	try {
		dc::Input::file("/no/such/file");
		FAIL() << "opened";
	} catch (const std::runtime_error &e) {
		EXPECT_STREQ(e.what(),
		             "/no/such/file: No such file or directory");
	}
	// A descriptor that is not open.
	int fd = open("/dev/null", O_RDONLY);
	ASSERT_GE(fd, 0);
	close(fd);
	try {
		dc::Input::descriptor(fd);
		FAIL() << "taken";
	} catch (const std::runtime_error &e) {
		EXPECT_STREQ(e.what(), "Bad file descriptor");
	}
	// A directory opens, and cannot be read: the verdict says so.
	dc::Input dir = dc::Input::file("/");
	dc::Verdict v = dc::check(dir, 1, 10);
	EXPECT_EQ(v.status, 2);
	EXPECT_EQ(int(v.kind), int(dc::Kind::unreadable));
	EXPECT_EQ(v.message, "Is a directory");
}

} // namespace
