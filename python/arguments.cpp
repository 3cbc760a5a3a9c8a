// The arguments, from any of Python's whole numbers, checked with the
// library's words where it does not take them as they are.
#include "module.h"

#include <climits>

namespace doubling_chain_python
{
namespace
{

// A whole number, as operator.index() takes it (an int, a NumPy integer);
// anything else is a TypeError. Those beyond 64 bits come as the largest.
long long
whole(py::handle value)
{
	py::object index =
	    py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
	if (!index)
		throw py::error_already_set();
	int overflow;
	long long v = PyLong_AsLongLongAndOverflow(index.ptr(), &overflow);
	if (overflow)
		return overflow > 0 ? LLONG_MAX : LLONG_MIN;
	return v;
}

std::string
text(py::handle value)
{
	return py::str(value);
}

bool
fits(long long v)
{
	return v >= INT32_MIN && v <= INT32_MAX;
}

} // namespace

uint32_t
second_from(py::handle second)
{
	long long s = whole(second);
	if (s < 0 || s > UINT32_MAX)
		throw py::value_error("SECOND must be a whole number from 0 to "
		                      "4294967295, not \"" +
		                      text(second) + "\"");
	return uint32_t(s);
}

dc::Part
part_from(py::handle n, py::handle part)
{
	long long count = whole(n);
	if (!fits(count))
		count = -1;
	long long k = 1, p = 1;
	if (!part.is_none()) {
		if (!PySequence_Check(part.ptr()) || py::len(part) != 2)
			throw py::type_error("part is (K, P), not " +
			                     text(py::repr(part)));
		auto kp = py::reinterpret_borrow<py::sequence>(part);
		k = whole(kp[0]);
		p = whole(kp[1]);
		if (!fits(k) || !fits(p))
			k = p = 0;
	}
	try {
		return dc::part_of(int32_t(count), int32_t(k), int32_t(p));
	} catch (const std::invalid_argument &) {
		// Its words, with the numbers as they were given.
		if (count < 0)
			throw py::value_error("N must be a whole number from 0 "
			                      "to 2147483647, not \"" +
			                      text(n) + "\"");
		auto kp = py::reinterpret_borrow<py::sequence>(part);
		throw py::value_error(
		    "the part must be K/P with K from 1 to P and P from 1 to "
		    "2147483647, not \"" +
		    text(kp[0]) + "/" + text(kp[1]) + "\"");
	}
}

dc::Settings
settings_from(py::handle threads)
{
	long long t = whole(threads);
	if (t < 0)
		throw py::value_error(
		    "threads must be 0, one a CPU, or more, not " +
		    text(threads));
	dc::Settings s;
	s.threads = int(std::min<long long>(t, INT_MAX));
	s.progress = [](int64_t, int64_t) {
		py::gil_scoped_acquire gil;
		if (PyErr_CheckSignals() != 0)
			throw py::error_already_set();
	};
	return s;
}

bool
is_path(py::handle what)
{
	return py::isinstance<py::str>(what) || py::hasattr(what, "__fspath__");
}

std::string
path_of(py::handle path)
{
	PyObject *bytes = nullptr;
	if (!PyUnicode_FSConverter(path.ptr(), &bytes))
		throw py::error_already_set();
	return py::reinterpret_steal<py::bytes>(bytes);
}

dc::Input
input_from(py::handle what)
{
	if (is_path(what)) {
		std::string path = path_of(what);
		py::gil_scoped_release nogil;
		return dc::Input::file(path);
	}
	Py_buffer b;
	if (!PyObject_CheckBuffer(what.ptr()) ||
	    PyObject_GetBuffer(what.ptr(), &b, PyBUF_SIMPLE) != 0) {
		PyErr_Clear();
		throw py::type_error(
		    "a graph is a path (str or os.PathLike) or "
		    "bytes, not " +
		    text(py::type::handle_of(what).attr("__name__")));
	}
	// Held by the view, the bytes stay as they are while they are copied.
	std::string bytes;
	{
		py::gil_scoped_release nogil;
		bytes.assign(static_cast<const char *>(b.buf), size_t(b.len));
	}
	PyBuffer_Release(&b);
	return dc::Input::bytes(std::move(bytes));
}

} // namespace doubling_chain_python
