// Two calls of the library at once, in two threads of one process, each
// get their own answer: nothing is shared but what is read only.
#include "support/driver.h"

#include <doubling-chain/doubling-chain.h>

#include <gtest/gtest.h>
#include <thread>

namespace dc = doubling_chain;

namespace
{

TEST(ApiThreads, TwoCallsAtOnceGetTheirOwnAnswers)
{
	const uint32_t a = 1797595200, b = 7;
	const std::string want_a = expected(3000, a),
	                  want_b = expected(3000, b);
	std::string got_a, got_b;
	dc::Verdict va, vb;
	auto make = [](uint32_t second, std::string &to) {
		dc::Settings one;
		one.threads = 1; // the C library's generator, not the model
		dc::write(
		    second, dc::part_of(3000),
		    [&](const char *bytes, size_t len) {
			    to.append(bytes, len);
			    return true;
		    },
		    one);
	};
	auto check = [](uint32_t second, const std::string &text,
	                dc::Verdict &v) {
		dc::Input in = dc::Input::bytes(text);
		v = dc::check(in, second, 3000);
	};
	std::thread ta(make, a, std::ref(got_a)), tb(make, b, std::ref(got_b));
	ta.join();
	tb.join();
	EXPECT_TRUE(got_a == want_a);
	EXPECT_TRUE(got_b == want_b);
	std::thread ca(check, a, std::cref(want_a), std::ref(va)),
	    cb(check, b, std::cref(want_a), std::ref(vb));
	ca.join();
	cb.join();
	EXPECT_EQ(va.status, 0) << va.message;
	EXPECT_EQ(vb.status, 1) << vb.message; // a's graph, not b's
	EXPECT_EQ(vb.line, 1);
}

} // namespace
