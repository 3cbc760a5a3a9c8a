// The graph as text: in blocks to an iterator, to a file object's write(),
// or to a file that a path names.
#include "module.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace doubling_chain_python
{
namespace
{

// What write() makes: the graph of a second, or a part, in a format.
struct Made {
	uint32_t second;
	dc::Part part;
	dc::Format format;
	dc::Settings settings;
};

const std::pair<const char *, dc::Format> formats[] = {
    {"text", dc::Format::text},  {"wel", dc::Format::wel},
    {"wel0", dc::Format::wel0},  {"bin", dc::Format::bin},
    {"mtx", dc::Format::mtx},    {"dimacs", dc::Format::dimacs},
    {"metis", dc::Format::metis}};

// The arguments of blocks() and write(), checked, in the tool's words.
Made
made_from(py::handle second, py::handle n, py::handle part, py::handle format,
          py::handle threads)
{
	Made m{second_from(second), part_from(n, part), dc::Format::text,
	       settings_from(threads)};
	std::string name = py::str(format), names;
	for (const auto &[known, f] : formats) {
		if (name == known) {
			m.format = f;
			return m;
		}
		names += std::string(names.empty() ? "" : ", ") + known;
	}
	throw py::value_error("format must be one of " + names + ", not \"" +
	                      name + "\"");
}

// The blocks that write() makes in a thread of its own, a few ahead of
// the iterator that takes them; dropped, it stops the making.
class Blocks
{
      public:
	explicit Blocks(Made made)
	{
		// The making stops by the iterator, which Ctrl-C stops.
		made.settings.progress = nullptr;
		maker = std::thread([this, made] {
			std::exception_ptr failed;
			try {
				dc::write(made.second, made.part, made.format,
				          sink(), made.settings);
			} catch (...) {
				failed = std::current_exception();
			}
			std::lock_guard<std::mutex> lock(m);
			done = true;
			error = failed;
			changed.notify_all();
		});
	}
	~Blocks()
	{
		py::gil_scoped_release nogil;
		stop();
	}

	py::bytes next()
	{
		for (;;) {
			std::string block;
			bool got = false, over = false;
			{
				py::gil_scoped_release nogil;
				std::unique_lock<std::mutex> lock(m);
				changed.wait_for(
				    lock, std::chrono::milliseconds(100),
				    [this] { return !queue.empty() || done; });
				if ((got = !queue.empty())) {
					block = std::move(queue.front());
					queue.pop_front();
					changed.notify_all();
				}
				over = done;
			}
			if (got)
				return py::bytes(block);
			if (over)
				finish();
			if (PyErr_CheckSignals() != 0) {
				py::gil_scoped_release nogil;
				stop();
				throw py::error_already_set();
			}
		}
	}

      private:
	static constexpr size_t ahead = 4;

	dc::Sink sink()
	{
		return [this](const char *bytes, size_t size) {
			std::unique_lock<std::mutex> lock(m);
			changed.wait(lock, [this] {
				return queue.size() < ahead || stopped;
			});
			if (stopped)
				return false;
			queue.emplace_back(bytes, size);
			changed.notify_all();
			return true;
		};
	}

	void stop()
	{
		{
			std::lock_guard<std::mutex> lock(m);
			stopped = true;
			changed.notify_all();
		}
		if (maker.joinable())
			maker.join();
	}

	[[noreturn]] void finish()
	{
		if (maker.joinable()) {
			py::gil_scoped_release nogil;
			maker.join();
		}
		if (error)
			std::rethrow_exception(std::exchange(error, nullptr));
		throw py::stop_iteration();
	}

	std::mutex m;
	std::condition_variable changed;
	std::deque<std::string> queue;
	bool done = false, stopped = false;
	std::exception_ptr error;
	std::thread maker;
};

// All the bytes to the descriptor: 0, or the errno of the write that
// failed.
int
put_all(int fd, const char *b, size_t size)
{
	while (size > 0) {
		ssize_t w = ::write(fd, b, size);
		if (w < 0 && errno != EINTR)
			return errno;
		if (w > 0) {
			b += w;
			size -= size_t(w);
		}
	}
	return 0;
}

// The bytes straight to a file of that path, made anew; the errno of the
// open, write or close that failed, or 0.
int
write_path(const Made &made, const std::string &path)
{
	py::gil_scoped_release nogil;
	int fd =
	    open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
	if (fd < 0)
		return errno;
	int failed = 0;
	try {
		dc::write(
		    made.second, made.part, made.format,
		    [fd, &failed](const char *b, size_t size) {
			    return (failed = put_all(fd, b, size)) == 0;
		    },
		    made.settings);
	} catch (...) {
		close(fd);
		throw;
	}
	if (close(fd) != 0 && !failed)
		failed = errno;
	return failed;
}

void
write(py::handle second, py::handle n, py::handle file, py::handle part,
      py::handle format, py::handle threads)
{
	Made made = made_from(second, n, part, format, threads);
	if (is_path(file)) {
		int failed = write_path(made, path_of(file));
		if (failed == 0)
			return;
		errno = failed;
		PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, file.ptr());
		throw py::error_already_set();
	}
	if (!py::hasattr(file, "write"))
		throw py::type_error("write() takes a binary file object or a "
		                     "path (str or os.PathLike)");
	py::object put = file.attr("write");
	py::gil_scoped_release nogil;
	dc::write(
	    made.second, made.part, made.format,
	    [&put](const char *b, size_t size) {
		    py::gil_scoped_acquire gil;
		    // A raw file object may take fewer bytes than it is given,
		    // and says how many: the rest go again. One that takes
		    // none, or says it took more, would lose them.
		    for (;;) {
			    py::object took = put(py::bytes(b, size));
			    // None, or True as some wrappers say: the block
			    // whole.
			    if (!py::isinstance<py::int_>(took) ||
			        py::isinstance<py::bool_>(took))
				    return true;
			    auto n = took.cast<long long>();
			    if (n <= 0 || size_t(n) > size) {
				    PyErr_Format(PyExc_OSError,
				                 "the file object's write() "
				                 "returned %lld for %zu bytes",
				                 n, size);
				    throw py::error_already_set();
			    }
			    if (size_t(n) == size)
				    return true;
			    b += n;
			    size -= size_t(n);
		    }
	    },
	    made.settings);
}

} // namespace

void
add_text(py::module_ &m)
{
	using namespace pybind11::literals;
	py::class_<Blocks>(m, "Blocks", "The text of a graph, block by block.")
	    .def("__iter__", [](py::object self) { return self; })
	    .def("__next__", &Blocks::next);
	m.def(
	    "blocks",
	    [](py::handle second, py::handle n, py::handle part,
	       py::handle format, py::handle threads) {
		    return std::make_unique<Blocks>(
		        made_from(second, n, part, format, threads));
	    },
	    "second"_a, "n"_a, "part"_a = py::none(), "format"_a = "text",
	    "threads"_a = 0,
	    "An iterator of the bytes that `doubling-chain-seed --make SECOND "
	    "N [--part K/P] [--format F]` writes, block by block; dropped, it "
	    "stops.");
	m.def("write", &write, "second"_a, "n"_a, "file"_a,
	      "part"_a = py::none(), "format"_a = "text", "threads"_a = 0,
	      "Write the graph, or part (K, P) of it, in the format given, to "
	      "a binary file object, or to the file a path names.");
}

} // namespace doubling_chain_python
