// The library's interface, include/doubling-chain/doubling-chain.h, on its
// engines: arguments checked with the seed tool's words, settings and
// verdicts turned from the engines' own, and nothing else.
#include <doubling-chain/doubling-chain.h>

#include "base/failure.h"
#include "base/progress.h"
#include "chain/counts.h"
#include "chain/parts.h"
#include "checks/first-lines.h"
#include "checks/graph-check.h"
#include "checks/input.h"
#include "formats/formats.h"
#include "make/edges.h"
#include "make/write.h"
#include "search/search.h"

#include <stdexcept>
#include <string>

namespace doubling_chain
{

// judged() turns one enum into the other by number, so both must list their kinds in the same
// order: a kind inserted before unreadable in only one of them shifts its value and stops the
// build here.
static_assert(int(Kind::unreadable) == int(base::Kind::unreadable) &&
                  int(Kind::not_an_edge_list) ==
                      int(base::Kind::not_an_edge_list) &&
                  int(Kind::whole) == int(base::Kind::whole),
              "the interface's kinds are the engines'");

struct Input::Impl {
	checks::Input in;
};

// What the functions below reach of an Input.
struct Access {
	static checks::Input &of(Input &input)
	{
		// A moved-from Input has a null impl, so it must not come here.
		return input.impl->in;
	}
	static Input made(checks::Input in)
	{
		return Input(std::unique_ptr<Input::Impl>(
		    new Input::Impl{std::move(in)}));
	}
};

namespace
{

[[noreturn]] void
bad(const std::string &what)
{
	throw std::invalid_argument(what);
}

std::string
part_text(int64_t k, int64_t p)
{
	return std::to_string(k) + "/" + std::to_string(p);
}

// The part, as the engines take it, once it is one.
chain::Part
inner(const Part &p)
{
	// The caller can set first and last freely, so they are worked out again from n, k and p and
	// compared; part_of() also throws here for an n, k or p out of range.
	Part want = part_of(p.n, p.k, p.p);
	if (p.first != want.first || p.last != want.last)
		bad("part " + part_text(p.k, p.p) + " of the graph on " +
		    std::to_string(p.n) + " vertices holds the sources from " +
		    std::to_string(want.first) + ", not " +
		    std::to_string(p.first) + ", to " +
		    std::to_string(want.last) + ", not " +
		    std::to_string(p.last));
	return {p.n, p.k, p.p, p.first, p.last};
}

base::Settings
inner(const Settings &s)
{
	if (s.threads < 0)
		bad("threads must be 0, one a CPU, or more, not " +
		    std::to_string(s.threads));
	base::Settings b;
	b.threads = s.threads;
	// The wrapper refers to the caller's settings, so the result must not outlive them. An empty
	// progress stays empty: wrapped, it would look wanted to the engines and throw
	// std::bad_function_call when told.
	if (s.progress)
		b.progress = [&s](long long done, long long total) {
			s.progress(done, total);
		};
	return b;
}

// The engines' failures as verdicts, and their throws as the caller's.
template <class Check>
Verdict
judged(Check check)
{
	// Only a base::Failure becomes a verdict; any other exception, such as std::bad_alloc or one
	// thrown by the progress report, passes through to the caller.
	try {
		return check();
	} catch (const base::Failure &f) {
		return {f.status, Kind(int(f.kind)), f.line, f.message};
	}
}

} // namespace

Part
part_of(int32_t n, int32_t k, int32_t p)
{
	if (n < 0)
		bad("N must be a whole number from 0 to 2147483647, not \"" +
		    std::to_string(n) + "\"");
	if (p < 1 || k < 1 || k > p)
		bad("the part must be K/P with K from 1 to P and P from 1 to "
		    "2147483647, not \"" +
		    part_text(k, p) + "\"");
	chain::Part c = chain::part_of(n, k, p);
	return {c.n, c.k, c.p, c.first, c.last};
}

int64_t
lines_of(const Part &part)
{
	chain::Part p = inner(part);
	if (p.n < 2)
		return 0;
	// last is one past the part's final source. With n = 10, first = 1 and last = 3, this is 8 - 0
	// = 8 lines, four each for sources 1 and 2.
	return chain::lines_before(p.n, p.last) -
	       chain::lines_before(p.n, p.first);
}

bool
write(uint32_t second, const Part &part, const Sink &sink,
      const Settings &settings)
{
	// Both inner() calls run before the engine starts, so a bad part or thread count throws before
	// the sink gets a byte.
	return make::write(second, inner(part), sink, inner(settings));
}

bool
write(uint32_t second, const Part &part, Format format, const Sink &sink,
      const Settings &settings)
{
	// The cast below goes by number, so the two enums must keep their formats in the same order.
	static_assert(int(Format::metis) == int(formats::Format::metis));
	return make::write(second, inner(part), formats::Format(int(format)),
	                   sink, inner(settings));
}

Edges
edges(uint32_t second, const Part &part, const Settings &settings)
{
	// lines_of() checks the part before anything is allocated. An edge takes 4 + 4 + 2 = 10 bytes
	// over the three arrays, so the 25 edges of 10 vertices take 250.
	size_t count = size_t(lines_of(part));
	Edges e;
	e.source.resize(count);
	e.target.resize(count);
	e.weight.resize(count);
	edges(second, part, e.source.data(), e.target.data(), e.weight.data(),
	      settings);
	return e;
}

// The arrays stay the caller's, and each must have room for lines_of(part) elements: no size is
// passed to check against.
void
edges(uint32_t second, const Part &part, int32_t *source, int32_t *target,
      uint16_t *weight, const Settings &settings)
{
	make::fill_edges(second, inner(part), source, target, weight,
	                 inner(settings));
}

bool
edges(uint32_t second, const Part &part, const EdgeSink &sink,
      const Settings &settings)
{
	return make::hand_edges(second, inner(part), sink, inner(settings));
}

Input::Input(std::unique_ptr<Impl> impl) : impl(std::move(impl))
{
}
Input::Input(Input &&) noexcept = default;
Input &Input::operator=(Input &&) noexcept = default;
// Defaulted here rather than in the header because deleting an Impl needs its complete type.
Input::~Input() = default;

Input
Input::file(const std::string &path)
{
	try {
		return Access::made(checks::Input::file(path));
	} catch (const base::Failure &f) {
		// A Failure's message leaves out the input's name, so the path is put in front.
		throw std::runtime_error(path + ": " + f.message);
	}
}

Input
Input::descriptor(int fd)
{
	if (fd < 0)
		bad("a descriptor is 0 or more, not " + std::to_string(fd));
	try {
		return Access::made(checks::Input::descriptor(fd));
	} catch (const base::Failure &f) {
		throw std::runtime_error(f.message);
	}
}

Input
Input::bytes(std::string bytes)
{
	return Access::made(checks::Input::bytes(std::move(bytes)));
}

time_t
Input::written_at() const
{
	return impl->in.written_at();
}

Verdict
check(Input &input, uint32_t second, int32_t n, const Settings &settings)
{
	// Arguments are checked outside judged(), so a bad one throws std::invalid_argument instead of
	// coming back as a verdict.
	int64_t lines = lines_of(part_of(n));
	base::Settings s = inner(settings);
	return judged([&] {
		checks::graph(Access::of(input), second, n, s);
		// On success the line field carries the graph's line count, 25 for n = 10; on failure it
		// is the line the message names.
		return Verdict{0, Kind::whole, lines, ""};
	});
}

Verdict
check(Input &input, uint32_t second, const Part &part, const Settings &settings)
{
	int64_t lines = lines_of(part);
	chain::Part p = inner(part);
	base::Settings s = inner(settings);
	return judged([&] {
		checks::part(Access::of(input), second, p, s);
		return Verdict{0, Kind::whole, lines, ""};
	});
}

std::optional<uint32_t>
second_of(Input &input, uint32_t start, const Settings &settings)
{
	base::Settings s = inner(settings);
	unsigned weights[chain::search_weights];
	int count;
	try {
		count = checks::first_weights(Access::of(input), weights);
	} catch (const base::Failure &f) {
		// Status 1 means the input is not such a graph, which is an answer: no second. Any other
		// status means it could not be read, and throws.
		if (f.status == 1)
			return std::nullopt;
		throw std::runtime_error(f.message);
	}
	return search::seed_of({start}, weights, count, s);
}

} // namespace doubling_chain
