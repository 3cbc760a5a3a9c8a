// Where the model of rand() fits, the lines are cut into chunks that a
// thread a CPU makes, each from the model's stream jumped to the chunk's
// first line, and hands on in order. Held to one thread, or where the
// model does not fit, it is the generator's own loop, on the C library's
// values from the graph's first line, and on the model's stream jumped
// to a later part's. Every format that writes a line an edge is made so;
// METIS's, a line a vertex, by the lines of its vertices.
#include "make/write.h"

#include "base/workers.h"
#include "chain/counts.h"
#include "chain/lines.h"
#include "draws/draws.h"
#include "formats/lines.h"
#include "formats/metis.h"
#include "make/chunks.h"
#include "make/plan.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace doubling_chain::make
{
namespace
{

using formats::Format;

// The lines one after another, in one thread, from a draw at their first;
// a block of them goes out with the source that the lines stand at, whose
// lines before tell how far they have come.
template <class L, class Draw>
bool
hand_lines(const chain::Part &part, const Plan &plan, Draw draw,
           const Sink &sink, base::Progress &progress)
{
	std::unique_ptr<char[]> room(new char[chain::emit_room]);
	L lines(part.first, 0);
	return chain::emit(
	    part.n, part.first, 0, part.last, lines, draw,
	    [&](const char *b, size_t len) {
		    bool ok = sink(b, len);
		    if (progress.wanted())
			    progress.tell(chain::lines_before(
			                      part.n, lines.source_now()) -
			                      plan.first_line,
			                  plan.lines);
		    return ok;
	    },
	    room.get());
}

// The chunks of the plan, each from the model's stream jumped to its
// first line.
template <class L>
Chunks
line_chunks(unsigned seed, int n, const Plan &p, const Sink &sink)
{
	Chunks c{p.first_line, p.lines, p.chunk_lines, p.chunks, {}, {}};
	c.fill = [seed, n](long long at, long long count, char *room) {
		long long i;
		int k;
		chain::line_at(n, at, &i, &k);
		L lines(i, k);
		draws::Model draw = draws::model_at(seed, uint64_t(at));
		return size_t(
		    chain::make_lines(n, &i, &k, count, lines, draw, room) -
		    room);
	};
	c.hand = [&sink](const char *room, size_t len) {
		return sink(room, len);
	};
	return c;
}

// The part's lines of a format that writes a line an edge, of line_bytes
// at the most.
template <class L>
bool
write_lines(unsigned seed, const chain::Part &part, const Sink &sink,
            const base::Settings &settings, size_t line_bytes)
{
	const Plan p =
	    plan(part, base::threads_for(settings.threads), line_bytes);
	if (p.lines <= 0)
		return true;
	if (p.threads > 1)
		return hand_in_order(line_chunks<L>(seed, part.n, p, sink),
		                     p.threads, settings.progress);
	base::Progress progress(settings.progress);
	if (p.model && part.first > 1)
		return hand_lines<L>(
		    part, p, draws::model_at(seed, uint64_t(p.first_line)),
		    sink, progress);
	return hand_lines<L>(part, p,
	                     draws::library_at(seed, uint64_t(p.first_line)),
	                     sink, progress);
}

// The lines of the part's vertices, one after another, each weight from
// a draw that draw_at makes.
template <class Draw, class DrawAt>
bool
hand_vertices(const chain::Part &part, DrawAt draw_at, const Sink &sink,
              base::Progress &progress)
{
	const formats::Vertices v = formats::vertices_of(part);
	if (v.first >= v.last)
		return true;
	std::unique_ptr<char[]> room(new char[chain::emit_room]);
	auto lines = std::make_unique<formats::VertexLines<Draw, DrawAt>>(
	    part.n, v.first, draw_at);
	char *p = room.get();
	while (lines->vertex() < v.last) {
		p = lines->line(p);
		size_t made = size_t(p - room.get());
		if (made < chain::block && lines->vertex() < v.last)
			continue;
		size_t out = std::min(made, chain::block);
		if (!sink(room.get(), out))
			return false;
		std::memmove(room.get(), room.get() + out, made - out);
		p = room.get() + (made - out);
		progress.tell(lines->vertex() - v.first, v.last - v.first);
	}
	return p == room.get() || sink(room.get(), size_t(p - room.get()));
}

// The chunks of the part's vertices, each from the model's streams jumped
// to its first vertex's lines.
Chunks
vertex_chunks(unsigned seed, int n, const formats::Vertices &v,
              const Sink &sink)
{
	long long per_chunk = (long long)((chunk_room - chain::over_copy) /
	                                  formats::vertex_line_bytes(n));
	Chunks c{v.first,   v.last - v.first,
	         per_chunk, (v.last - v.first + per_chunk - 1) / per_chunk,
	         {},        {}};
	c.fill = [seed, n](long long at, long long count, char *room) {
		auto draw_at = [seed](long long x) {
			return draws::model_at(seed, uint64_t(x));
		};
		auto lines = std::make_unique<
		    formats::VertexLines<draws::Model, decltype(draw_at)>>(
		    n, at, draw_at);
		char *p = room;
		while (count-- > 0)
			p = lines->line(p);
		return size_t(p - room);
	};
	c.hand = [&sink](const char *room, size_t len) {
		return sink(room, len);
	};
	return c;
}

bool
write_metis(unsigned seed, const chain::Part &part, const Sink &sink,
            const base::Settings &settings)
{
	const formats::Vertices v = formats::vertices_of(part);
	int threads = base::threads_for(settings.threads);
	if (draws::model_fits() && threads > 1 && v.last - v.first > 1)
		return hand_in_order(vertex_chunks(seed, part.n, v, sink),
		                     threads, settings.progress);
	base::Progress progress(settings.progress);
	if (draws::model_fits()) {
		auto at = [seed](long long x) {
			return draws::model_at(seed, uint64_t(x));
		};
		return hand_vertices<draws::Model>(part, at, sink, progress);
	}
	auto at = [seed](long long x) {
		return draws::library_at(seed, uint64_t(x));
	};
	return hand_vertices<draws::Library>(part, at, sink, progress);
}

} // namespace

bool
write(unsigned seed, const chain::Part &part, const Sink &sink,
      const base::Settings &settings)
{
	return write(seed, part, Format::text, sink, settings);
}

bool
write(unsigned seed, const chain::Part &part, Format format, const Sink &sink,
      const base::Settings &settings)
{
	// A stream a distance, each drawing the C library's values at once,
	// where the model does not fit: only a generator with a state of
	// each one's own can.
	if (format == Format::metis && !draws::model_fits() &&
	    !draws::sources_apart())
		throw std::runtime_error(
		    "--format metis draws a vertex's edges from places far "
		    "apart in a run, which this C library's rand() cannot do "
		    "at once");
	if (part.k == 1) {
		std::string head = formats::header(format, seed, part.n);
		if (!head.empty() && !sink(head.data(), head.size()))
			return false;
	}
	const size_t d = std::to_string(part.n).size();
	switch (format) {
	case Format::text:
		return write_lines<chain::Lines>(seed, part, sink, settings, 0);
	case Format::wel:
		return write_lines<formats::WelLines<0>>(seed, part, sink,
		                                         settings, 2 * d + 6);
	case Format::wel0:
		return write_lines<formats::WelLines<1>>(seed, part, sink,
		                                         settings, 2 * d + 6);
	case Format::bin:
		return write_lines<formats::BinLines>(seed, part, sink,
		                                      settings, 10);
	case Format::mtx:
		return write_lines<formats::MtxLines>(seed, part, sink,
		                                      settings, 2 * d + 6);
	case Format::dimacs:
		return write_lines<formats::DimacsLines>(seed, part, sink,
		                                         settings, 4 * d + 16);
	case Format::metis:
		return write_metis(seed, part, sink, settings);
	}
	return false;
}

} // namespace doubling_chain::make
