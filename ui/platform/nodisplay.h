#pragma once
// Watches the making of the application object: when no display can be
// opened, the toolkit ends the process with a fatal message that tells the
// user to reinstall, and aborts (leaving a core file). Instead the program
// says in one line that there is no display and exits with status 1.
namespace quorvane {

class NoDisplayGuard {
public:
    NoDisplayGuard();
    // The application object exists: hands the messages held back while it
    // was made to the usual output, and stops watching.
    void release();
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

}  // namespace quorvane
