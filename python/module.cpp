// doubling_chain for Python: the graphs as NumPy arrays, as text, checked,
// their second told, and as SciPy's and NetworkX's graphs. Every long
// call runs without the GIL, and Ctrl-C stops it.
#include "module.h"

#include <pybind11/numpy.h>

namespace doubling_chain_python
{
namespace
{

using namespace pybind11::literals;

// The tool's search starts a day after the file was written.
constexpr uint32_t seconds_a_day = 86400;

// Indexed by int(kind), so the names must stand in the order of dc::Kind's enumerators, one for
// each.
const char *const kind_names[] = {
    "whole",       "differs",          "cut_short", "goes_on",
    "other_count", "not_an_edge_list", "unreadable"};

// The arguments are checked and the arrays allocated while the GIL is held; the library then fills
// plain memory through the raw pointers, with no Python object touched.
py::tuple
edges(py::handle second, py::handle n, py::handle part, py::handle threads)
{
	uint32_t s = second_from(second);
	dc::Part p = part_from(n, part);
	dc::Settings settings = settings_from(threads);
	auto count = py::ssize_t(dc::lines_of(p));
	// As np.empty makes them: not zeroed, and the arrays' own.
	py::array_t<int32_t> source(count), target(count);
	py::array_t<uint16_t> weight(count);
	int32_t *from = source.mutable_data(), *to = target.mutable_data();
	uint16_t *w = weight.mutable_data();
	{
		// The settings' progress report takes the GIL back to look for signals. What it throws on
		// Ctrl-C passes through this block, whose end takes the GIL again before the arrays are
		// released.
		py::gil_scoped_release nogil;
		dc::edges(s, p, from, to, w, settings);
	}
	return py::make_tuple(source, target, weight);
}

dc::Verdict
check(py::handle what, py::handle second, py::handle n, py::handle part,
      py::handle threads)
{
	uint32_t s = second_from(second);
	dc::Part p = part_from(n, part);
	dc::Settings settings = settings_from(threads);
	dc::Input in = input_from(what);
	// Declared last and so destroyed first: the GIL is held again by the time the input and the
	// settings go.
	py::gil_scoped_release nogil;
	// Without a part the whole input is checked against the graph on n vertices, not as part 1 of
	// 1. is_none only compares pointers, so it needs no GIL.
	if (part.is_none())
		return dc::check(in, s, p.n, settings);
	return dc::check(in, s, p, settings);
}

py::object
second_of(py::handle what, py::handle threads)
{
	dc::Settings settings = settings_from(threads);
	dc::Input in = input_from(what);
	std::optional<uint32_t> second;
	{
		py::gil_scoped_release nogil;
		// The start is only where the search begins, as it goes through all 2^32 seconds: a file
		// written at 1797595200 is searched from 1797681600 down. Bytes have no modification time,
		// so theirs starts a day from now. The sum wraps modulo 2^32.
		second = dc::second_of(
		    in, uint32_t(in.written_at()) + seconds_a_day, settings);
	}
	// This asks whether there is an answer, not whether it is zero: second 0 comes back as the int
	// 0.
	if (!second)
		return py::none();
	return py::int_(*second);
}

// A package that a function needs, or an ImportError that names it.
py::module_
needed(const char *name, const char *function, const char *debian)
{
	try {
		return py::module_::import(name);
	} catch (py::error_already_set &e) {
		// Only a failed import is reworded, with Python's own reason kept at the end; any other
		// error raised while the package loads goes on unchanged.
		if (!e.matches(PyExc_ImportError))
			throw;
		throw py::import_error(std::string(function) + "() needs " +
		                       name + " (Debian: apt-get install " +
		                       debian + "): " + e.what());
	}
}

py::object
to_scipy(py::handle second, py::handle n, py::handle part)
{
	// Asked for first, so that a missing package is reported before a large graph is made.
	py::module_ sparse =
	    needed("scipy.sparse", "to_scipy", "python3-scipy");
	py::object join = py::module_::import("numpy").attr("concatenate");
	dc::Part p = part_from(n, part);
	py::tuple e = edges(second, n, part, py::int_(0));
	// Each edge goes in twice, its ends swapped the second time, to make the matrix symmetric: v1
	// v3 with weight 7 becomes 7 at (0, 2) and at (2, 0). concatenate returns new arrays, so the
	// subtraction below leaves those in e as they are.
	py::object rows = join(py::make_tuple(e[0], e[1]));
	py::object columns = join(py::make_tuple(e[1], e[0]));
	// Vertex v is row and column v - 1.
	rows -= py::int_(1);
	columns -= py::int_(1);
	py::object values = join(py::make_tuple(e[2], e[2]));
	// The shape is given because the indices may not show it: a part may not reach vertex n, and a
	// graph on one vertex has no edges at all.
	return sparse.attr("csr_array")(
	    py::make_tuple(values, py::make_tuple(rows, columns)),
	    "shape"_a = py::make_tuple(p.n, p.n));
}

py::object
to_networkx(py::handle second, py::handle n)
{
	py::module_ nx = needed("networkx", "to_networkx", "python3-networkx");
	dc::Part p = part_from(n, py::none());
	py::tuple e = edges(second, n, py::none(), py::int_(0));
	py::object graph = nx.attr("Graph")();
	py::object range = py::module_::import("builtins").attr("range");
	// The vertices go in before the edges, so that the graph on one vertex still has its vertex.
	// range stops before its end, hence n + 1, in 64 bits because n may be the largest int32.
	graph.attr("add_nodes_from")(range(1, int64_t(p.n) + 1));
	py::object zip = py::module_::import("builtins").attr("zip");
	// tolist turns the NumPy elements into Python's own ints, so the graph's vertices and weights
	// are plain numbers.
	graph.attr("add_weighted_edges_from")(zip(e[0].attr("tolist")(),
	                                          e[1].attr("tolist")(),
	                                          e[2].attr("tolist")()));
	return graph;
}

// The types the calls return.
void
add_types(py::module_ &m)
{
	// Neither type has a constructor for Python, and the fields are read-only: a program gets them
	// only as results. The part arguments take a (K, P) pair, not a Part.
	py::class_<dc::Part>(m, "Part",
	                     "Part k of p of the graph on n vertices: its "
	                     "sources first to last - 1.")
	    .def_readonly("n", &dc::Part::n)
	    .def_readonly("k", &dc::Part::k)
	    .def_readonly("p", &dc::Part::p)
	    .def_readonly("first", &dc::Part::first)
	    .def_readonly("last", &dc::Part::last)
	    .def("__repr__", [](const dc::Part &p) {
		    return py::str("Part(n={}, k={}, p={}, first={}, last={})")
		        .format(p.n, p.k, p.p, p.first, p.last);
	    });
	py::class_<dc::Verdict>(m, "Verdict", "What a check found.")
	    .def_readonly("status", &dc::Verdict::status)
	    .def_property_readonly(
	        "kind",
	        [](const dc::Verdict &v) { return kind_names[int(v.kind)]; })
	    .def_readonly("line", &dc::Verdict::line)
	    .def_readonly("message", &dc::Verdict::message)
	    .def("__repr__", [](const dc::Verdict &v) {
		    return py::str("Verdict(status={}, kind={!r}, line={}, "
		                   "message={!r})")
		        .format(v.status, kind_names[int(v.kind)], v.line,
		                v.message);
	    });
}

} // namespace

void
add_graphs(py::module_ &m)
{
	// The types come before the functions that return them, so that pybind11 can write their
	// Python names into the signatures in the docstrings.
	add_types(m);
	// The arguments come as bare handles so that part_from does the checking, with its own
	// messages, instead of pybind11's conversion.
	m.def(
	    "part_of",
	    [](py::handle n, py::handle k, py::handle p) {
		    return part_from(n, py::make_tuple(k, p));
	    },
	    "n"_a, "k"_a = 1, "p"_a = 1,
	    "Part k of p of the graph on n vertices.");
	m.def(
	    "lines_of",
	    [](py::handle n, py::handle part) {
		    return dc::lines_of(part_from(n, part));
	    },
	    "n"_a, "part"_a = py::none(),
	    "The edge lines of the graph, or of part (K, P) of it.");
	m.def("edges", &edges, "second"_a, "n"_a, "part"_a = py::none(),
	      "threads"_a = 0,
	      "(source, target, weight): the edges of the graph, or of part "
	      "(K, P) of it, as arrays of int32, int32 and uint16, in the "
	      "order of its lines, made on every CPU.");
	m.def("check", &check, "graph"_a, "second"_a, "n"_a,
	      "part"_a = py::none(), "threads"_a = 0,
	      "The Verdict on a graph, a path or bytes, against the graph of "
	      "second on n vertices, or part (K, P) of it.");
	m.def("second_of", &second_of, "graph"_a, "threads"_a = 0,
	      "The second whose run wrote the graph, a path or bytes, as "
	      "doubling-chain-seed searches for it; None where no second "
	      "draws its first weights.");
	m.def("to_scipy", &to_scipy, "second"_a, "n"_a, "part"_a = py::none(),
	      "The graph, or part (K, P) of it, as an n x n "
	      "scipy.sparse.csr_array: vertex v at v - 1, each edge both "
	      "ways, its weight the value.");
	m.def("to_networkx", &to_networkx, "second"_a, "n"_a,
	      "The graph as a networkx.Graph on the vertices 1 to n, each "
	      "edge with its weight.");
}

} // namespace doubling_chain_python

// The name here must be that of the built extension module, as Python's import looks for an init
// function named after it.
PYBIND11_MODULE(doubling_chain, m)
{
	namespace dcp = doubling_chain_python;
	m.doc() = "The graphs that doubling-chain writes, made again and "
	          "checked: as NumPy arrays, as text, and as SciPy's and "
	          "NetworkX's graphs.";
	dcp::add_graphs(m);
	dcp::add_text(m);
}
