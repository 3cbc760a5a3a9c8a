// What the module's files share: the arguments as the library takes them,
// the settings that stop a call on Ctrl-C, and the functions each adds.
#pragma once

#include <doubling-chain/doubling-chain.h>

#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>

namespace doubling_chain_python
{

namespace py = pybind11;
namespace dc = doubling_chain;

uint32_t second_from(py::handle second);
// The part (K, P) of the graph on n vertices, or the whole graph for None.
dc::Part part_from(py::handle n, py::handle part);
// The threads, with a progress report that stops the call, by the
// exception that Python raised, where a signal handler raised one.
dc::Settings settings_from(py::handle threads);
// Whether the object names a file: a str or an os.PathLike.
bool is_path(py::handle what);
// Its path, in the bytes of the file system's encoding.
std::string path_of(py::handle path);
// A file that a path names, or bytes held in memory.
dc::Input input_from(py::handle what);

void add_text(py::module_ &m);
void add_graphs(py::module_ &m);

} // namespace doubling_chain_python
