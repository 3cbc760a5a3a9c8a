// doubling-chain-seed: find the second whose run of doubling-chain wrote a
// graph, and check the whole graph against that run; check graphs against
// a list of their seconds and counts; or make the graph of a given second
// again.
#include "jobs.h"
#include "list-check.h"
#include "make.h"
#include "options.h"
#include "output.h"
#include "tell.h"

#include <algorithm>
#include <err.h>

int
main(int argc, char *argv[])
{
	output::hold_standard_descriptors();
	output::by_lines();
	const Options o = parse_options(argc, argv);
	jobs::limit(o.jobs);
	int worst = 0;
	switch (o.form) {
	case Options::Form::make:
		if (!make::write(o.second, o.part))
			err(2, "write error");
		return 0;
	case Options::Form::check:
		worst = list_check::check(o.operands, o.check);
		break;
	case Options::Form::tell:
		for (const char *file : o.operands)
			worst = std::max(
			    worst, tell::file(file, o.operands.size() > 1 ||
			                                o.with_filename));
		break;
	}
	output::close();
	return worst;
}
