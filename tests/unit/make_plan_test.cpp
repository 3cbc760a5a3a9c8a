// How --make makes a part's lines, held to its plan directly: on one
// thread, the generator's own loop on the C library's rand(); elsewhere
// the model's streams where they fit, on as many threads as there are
// chunks, and a part that starts after the first line jumps there by the
// model, on one thread too.
#include "draws/draws.h"
#include "make/plan.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace doubling_chain;

namespace
{

struct Planned {
	int n, k, p, threads;
	long long first_line, lines;
	bool model;
	int planned; // threads
	long long chunks;
};

class MakePlan : public testing::TestWithParam<Planned>
{
};

const Planned plans[] = {
    {1000, 1, 1, 1, 0, 8977, false, 1, 1},
    // One chunk is one thread's.
    {1000, 1, 1, 4, 0, 8977, true, 1, 1},
    {2000000, 1, 1, 4, 0, 39902849, true, 4, 838},
    {1000, 2, 2, 1, 4988, 3989, true, 1, 1},
    // The largest graph's last line, and the whole of it.
    {2147483647, 2147483646, 2147483647, 1, 64424509409LL, 1, true, 1, 1},
    {2147483647, 1, 1, 15, 0, 64424509410LL, true, 15, 1720373},
    // A part without sources.
    {10, 1, 20, 4, 0, 0, true, 1, 0},
};

TEST_P(MakePlan, LinesModelAndThreads)
{
	const Planned &c = GetParam();
	const make::Plan plan =
	    make::plan(chain::part_of(c.n, c.k, c.p), c.threads);
	const std::string what =
	    std::to_string(c.n) + " " + std::to_string(c.k) + "/" +
	    std::to_string(c.p) + " on " + std::to_string(c.threads);
	EXPECT_EQ(plan.first_line, c.first_line) << what;
	EXPECT_EQ(plan.lines, c.lines) << what;
	EXPECT_EQ(plan.model, c.model && draws::model_fits()) << what;
	EXPECT_EQ(plan.threads, draws::model_fits() ? c.planned : 1) << what;
	EXPECT_EQ(plan.chunks, c.chunks) << what;
}

INSTANTIATE_TEST_SUITE_P(, MakePlan, testing::ValuesIn(plans),
                         [](const testing::TestParamInfo<Planned> &info) {
	                         const Planned &c = info.param;
	                         return "n" + std::to_string(c.n) + "_part_" +
	                                std::to_string(c.k) + "_of_" +
	                                std::to_string(c.p) + "_on_" +
	                                std::to_string(c.threads);
                         });

} // namespace
