// Names as the seed tool writes them in lines and messages, and reads them
// back from a list, as the checksum tools do: a name with a backslash, a
// newline or a carriage return in it is escaped, and its line is led by a
// backslash. Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace doubling_chain::base
{

// Whether a name holds a backslash, a newline or a carriage return.
bool needs_escape(std::string_view name);

// The bytes with each backslash, newline, carriage return and NUL written
// as \\, \n, \r and \0; a name holds no NUL, but a line a message shows
// may.
std::string escaped(std::string_view bytes);

// The name that escaped() wrote as text; nothing if an escape in it is not
// \\, \n or \r.
std::optional<std::string> unescaped(std::string_view text);

} // namespace doubling_chain::base
