// Texts as the messages build them. Pure.
#pragma once

#include <cstdarg>
#include <string>

namespace doubling_chain::base
{

// What printf would make of the format and its arguments.
__attribute__((format(printf, 1, 2))) std::string formatted(const char *format,
                                                            ...);
std::string vformatted(const char *format, va_list ap);

// "1 vertex", "N vertices".
std::string vertices(long long n);

} // namespace doubling_chain::base
