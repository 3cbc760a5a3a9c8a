// A sem_open() that always fails, preloaded ahead of libfaketime. Without
// it, libfaketime makes a semaphore and shared memory in /dev/shm named for
// the process's number, and stops the program if one of the same number is
// left there by a process that died; with it, as on a system without
// semaphores, it keeps the clock in the process alone.
#include <cerrno>
#include <semaphore.h>

extern "C" sem_t *
sem_open(const char *, int, ...) noexcept
{
	errno = ENOSYS;
	return SEM_FAILED;
}
