// Names escaped as checksum tools write them, and read back.
#include "base/names.h"

#include <gtest/gtest.h>

using namespace doubling_chain::base;

namespace
{

using namespace std::string_literals;

TEST(Names, EscapedAsChecksumToolsWriteThem)
{
	EXPECT_EQ(escaped("a\\b\nc\rd"s + '\0' + "e"), "a\\\\b\\nc\\rd\\0e");
	EXPECT_FALSE(needs_escape("plain name"));
	for (const char *name : {"a\\b", "a\nb", "a\rb"})
		EXPECT_TRUE(needs_escape(name)) << name;
	// \0 is for messages: no name holds a NUL.
	EXPECT_EQ(unescaped("\\0"), std::nullopt);
}

} // namespace
