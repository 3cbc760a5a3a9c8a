// doubling-chain: the graphs that doubling-chain writes, made again and
// checked, as text or as numbers, from a program of your own.
//
// The doubling chain on the vertices 1 to n joins each vertex i to the
// vertices i + 1, i + 2, i + 4, ... as far as n reaches, one edge line
// "vI vJ W" each, in that order, with a weight W from 1 to 999 drawn from
// glibc's rand() after srand(second): the graph that `doubling-chain n`
// writes when it starts in that second. Part k of p holds the lines of the
// sources floor((k - 1) n / p) + 1 to floor(k n / p), so that parts 1 to
// p, one after the other, are the whole graph.
//
// Every call is reentrant and may run in any thread: calls at once give
// each its own answer. Bad arguments throw std::invalid_argument, with the
// words of doubling-chain-seed's messages; an input that cannot be read
// throws std::runtime_error; a progress report or a sink that throws
// stops the work, and the exception reaches the caller. Where rand() is
// glibc's own, the library never draws from it: the caller's sequence
// goes on as it was. See doubling-chain(3).
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The interface, and nothing else, is what the shared library exports.
#define DOUBLING_CHAIN_API __attribute__((visibility("default")))

namespace doubling_chain
{

// Part k of p of the graph on n vertices: its sources first to last - 1.
// The whole graph is part 1 of 1.
struct Part {
	int32_t n, k, p, first, last;
};

// Part k of p: n from 0, k from 1 to p.
DOUBLING_CHAIN_API Part part_of(int32_t n, int32_t k = 1, int32_t p = 1);

// The part's edge lines, worked out without making them.
DOUBLING_CHAIN_API int64_t lines_of(const Part &part);

struct Settings {
	// 0: one a CPU; never more than the CPUs the process may run on.
	int threads = 0;
	// How far a call has come, done of total, total -1 where it is not
	// known: lines made, or bytes checked. Called from the thread that
	// made the call, a second after it starts and then twice a second;
	// a call that ends sooner reports nothing.
	std::function<void(int64_t done, int64_t total)> progress;
};

// Where the bytes go: in order, in blocks, called by one thread at a
// time; false stops the making.
using Sink = std::function<bool(const char *bytes, size_t size)>;

// Hands the sink the bytes that `doubling-chain n` writes when it starts
// in second (or that part of them), on the settings' threads; false once
// the sink has returned false.
DOUBLING_CHAIN_API bool write(uint32_t second, const Part &part,
                              const Sink &sink, const Settings &settings = {});

// The formats the bytes may take: the generator's lines; "I J W" lines
// numbered from 1 or from 0; records of int32 I, int32 J and uint16 W,
// little-endian; Matrix Market, symmetric, each edge once, the higher
// vertex first; DIMACS's shortest paths, each edge both ways; METIS, a
// line a vertex listing its neighbours and the edges' weights. Part 1
// starts with the format's header, of the whole graph's counts; METIS's
// part holds its sources' lines, and its last part vertex n's too.
enum class Format { text, wel, wel0, bin, mtx, dimacs, metis };

DOUBLING_CHAIN_API bool write(uint32_t second, const Part &part, Format format,
                              const Sink &sink, const Settings &settings = {});

// An allocator that leaves the elements of a vector as they come, not
// zeroed: each thread that fills a share of the arrays is the first to
// touch its pages.
template <class T> struct Uninitialized : std::allocator<T> {
	template <class U> struct rebind {
		using other = Uninitialized<U>;
	};
	Uninitialized() = default;
	template <class U> Uninitialized(const Uninitialized<U> &) noexcept
	{
	}
	template <class U, class... Args> void construct(U *p, Args &&...args)
	{
		if constexpr (sizeof...(Args) == 0)
			::new (static_cast<void *>(p)) U;
		else
			::new (static_cast<void *>(p))
			    U(std::forward<Args>(args)...);
	}
};
template <class T> using Array = std::vector<T, Uninitialized<T>>;

// The same edges as numbers, in the same order: edge e joins source[e],
// the lower vertex, to target[e], with weight[e].
struct Edges {
	Array<int32_t> source, target;
	Array<uint16_t> weight;
};

// The edges, made on every CPU into arrays that are not zeroed first.
DOUBLING_CHAIN_API Edges edges(uint32_t second, const Part &part,
                               const Settings &settings = {});

// The same into arrays of the caller's, lines_of(part) elements each.
DOUBLING_CHAIN_API void edges(uint32_t second, const Part &part,
                              int32_t *source, int32_t *target,
                              uint16_t *weight, const Settings &settings = {});

// Or in blocks, in order, to a sink, called by one thread at a time, for
// graphs that do not fit in memory; false stops the making.
using EdgeSink =
    std::function<bool(const int32_t *source, const int32_t *target,
                       const uint16_t *weight, size_t count)>;
DOUBLING_CHAIN_API bool edges(uint32_t second, const Part &part,
                              const EdgeSink &sink,
                              const Settings &settings = {});

// A graph's bytes: a file, an open descriptor (read from where it stands,
// not closed), or bytes held in memory.
class DOUBLING_CHAIN_API Input
{
      public:
	static Input file(const std::string &path);
	static Input descriptor(int fd);
	static Input bytes(std::string bytes);

	Input(Input &&) noexcept;
	Input &operator=(Input &&) noexcept;
	~Input();

	// A regular file's modification time; else the time now.
	time_t written_at() const;

	struct Impl;

      private:
	explicit Input(std::unique_ptr<Impl> impl);
	std::unique_ptr<Impl> impl;
	friend struct Access;
};

// What a check found.
enum class Kind {
	whole,            // the graph, or the part, whole
	differs,          // a line is not the graph's
	cut_short,        // the input ends before the graph does
	goes_on,          // the input goes on after the graph's end
	other_count,      // the whole graph on another count
	not_an_edge_list, // not this edge list at all
	unreadable,       // it cannot be read, or its second told
};

// As doubling-chain-seed says it: status 0 for a whole graph, 1 for one
// that is not what its second wrote, 2 for one that is no edge list or
// cannot be read; the line the message names (for a whole graph, its
// lines); and the message, "" for a whole graph.
struct Verdict {
	int status;
	Kind kind;
	int64_t line;
	std::string message;
};

// The input from where it stands against the graph of second on n
// vertices, or against a part of one.
DOUBLING_CHAIN_API Verdict check(Input &input, uint32_t second, int32_t n,
                                 const Settings &settings = {});
DOUBLING_CHAIN_API Verdict check(Input &input, uint32_t second,
                                 const Part &part,
                                 const Settings &settings = {});

// The second whose run wrote the graph in the input, searched for as
// doubling-chain-seed searches, from start down through all 2^32 seconds
// (the tool starts a day after the input's written_at()); nothing where
// no second draws its first weights. Throws std::runtime_error where the
// input is no edge list or too short to tell.
DOUBLING_CHAIN_API std::optional<uint32_t>
second_of(Input &input, uint32_t start, const Settings &settings = {});

} // namespace doubling_chain
