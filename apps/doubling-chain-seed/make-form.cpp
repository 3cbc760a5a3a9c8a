#include "make-form.h"

#include "make/write.h"

#include <cerrno>
#include <csignal>
#include <err.h>
#include <stdexcept>
#include <sys/stat.h>

namespace doubling_chain::seed_tool
{
namespace
{

// Whether standard output and standard error are the same terminal, where
// a status line would land among the lines.
bool
one_terminal()
{
	struct stat out, err;
	return fstat(1, &out) == 0 && fstat(2, &err) == 0 &&
	       S_ISCHR(out.st_mode) && out.st_rdev == err.st_rdev;
}

// Whether SIGPIPE, at its default, would end the run: then, with a status
// line shown, it is held off while the lines go out, so that the line can
// be erased before the signal is raised again, as the shell must see it.
bool
pipe_ends_run()
{
	struct sigaction now;
	sigset_t blocked;
	return sigaction(SIGPIPE, nullptr, &now) == 0 &&
	       now.sa_handler == SIG_DFL &&
	       sigprocmask(SIG_BLOCK, nullptr, &blocked) == 0 &&
	       !sigismember(&blocked, SIGPIPE);
}

} // namespace

void
make_graph(Tool &tool, unsigned second, const chain::Part &part,
           formats::Format format)
{
	bool text = format == formats::Format::text;
	if (text && (part.n < 2 || part.first >= part.last))
		return;
	// How far it has come goes to a terminal, but not to the one that the
	// lines go to.
	bool shown = tool.status.on() && !one_terminal();
	bool hold_pipe = shown && pipe_ends_run();
	if (hold_pipe)
		signal(SIGPIPE, SIG_IGN);
	Output &out = tool.output;
	bool ok;
	try {
		ok = make::write(
		    second, part, format,
		    [&out](const char *b, size_t len) {
			    return out.put(b, len);
		    },
		    tool.settings(shown ? tool.status.making()
		                        : base::Report()));
	} catch (const std::runtime_error &e) {
		tool.status.erase();
		errx(2, "%s", e.what());
	}
	tool.status.erase();
	if (!ok && hold_pipe && out.error() == EPIPE) {
		signal(SIGPIPE, SIG_DFL);
		raise(SIGPIPE);
	}
	out.close();
}

} // namespace doubling_chain::seed_tool
