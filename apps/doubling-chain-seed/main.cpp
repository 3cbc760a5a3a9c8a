// doubling-chain-seed: find the second whose run of doubling-chain wrote a
// graph, and check the whole graph against that run; check graphs against
// a list of their seconds and counts; or make the graph of a given second
// again.
#include "list-check.h"
#include "make-form.h"
#include "options.h"
#include "output.h"
#include "search-form.h"
#include "split-form.h"
#include "status-line.h"
#include "tool.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <err.h>
#include <new>

// The seeds a search covers: all 2^32, but in a build for the tests whose
// answers do not depend on how far the search goes.
#ifndef DOUBLING_CHAIN_SEED_SPAN
#define DOUBLING_CHAIN_SEED_SPAN (uint64_t(1) << 32)
#endif

using namespace doubling_chain::seed_tool;

namespace
{

int
run(int argc, char *argv[], Output &output, StatusLine &status)
{
	const Options o = parse_options(argc, argv, output);
	Tool tool{output, status, o.jobs, DOUBLING_CHAIN_SEED_SPAN};
	int worst = 0;
	switch (o.form) {
	case Options::Form::make:
		make_graph(tool, o.second, o.part, o.format);
		return 0;
	case Options::Form::split:
		write_split(tool, o.split);
		return 0;
	case Options::Form::check:
		worst = check_lists(tool, o.operands, o.check);
		break;
	case Options::Form::tell:
		for (const char *file : o.operands)
			worst =
			    std::max(worst, tell_second(tool, file,
			                                o.operands.size() > 1 ||
			                                    o.with_filename));
		break;
	}
	output.close();
	return worst;
}

} // namespace

int
main(int argc, char *argv[])
{
	hold_standard_descriptors();
	Output output;
	StatusLine status;
	try {
		return run(argc, argv, output, status);
	} catch (const std::bad_alloc &) {
		status.erase();
		errno = ENOMEM;
		err(2, nullptr);
	}
}
