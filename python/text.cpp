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

// The blocks that write() makes in a thread of its own, a few ahead of
// the iterator that takes them; dropped, it stops the making.
class Blocks
{
      public:
	Blocks(uint32_t second, const dc::Part &part, dc::Settings settings)
	{
		// The making stops by the iterator, which Ctrl-C stops.
		settings.progress = nullptr;
		maker = std::thread([this, second, part, settings] {
			std::exception_ptr failed;
			try {
				dc::write(second, part, sink(), settings);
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
write_path(uint32_t second, const dc::Part &part, const std::string &path,
           const dc::Settings &settings)
{
	py::gil_scoped_release nogil;
	int fd =
	    open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
	if (fd < 0)
		return errno;
	int failed = 0;
	try {
		dc::write(
		    second, part,
		    [fd, &failed](const char *b, size_t size) {
			    return (failed = put_all(fd, b, size)) == 0;
		    },
		    settings);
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
      py::handle threads)
{
	uint32_t s = second_from(second);
	dc::Part p = part_from(n, part);
	dc::Settings settings = settings_from(threads);
	if (is_path(file)) {
		int failed = write_path(s, p, path_of(file), settings);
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
	    s, p,
	    [&put](const char *b, size_t size) {
		    py::gil_scoped_acquire gil;
		    put(py::bytes(b, size));
		    return true;
	    },
	    settings);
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
	       py::handle threads) {
		    return std::make_unique<Blocks>(second_from(second),
		                                    part_from(n, part),
		                                    settings_from(threads));
	    },
	    "second"_a, "n"_a, "part"_a = py::none(), "threads"_a = 0,
	    "An iterator of the bytes that `doubling-chain-seed --make SECOND "
	    "N [--part K/P]` writes, block by block; dropped, it stops.");
	m.def("write", &write, "second"_a, "n"_a, "file"_a,
	      "part"_a = py::none(), "threads"_a = 0,
	      "Write the text of the graph, or of part (K, P) of it, to a "
	      "binary file object, or to the file a path names.");
}

} // namespace doubling_chain_python
