#include "backends/desktop/QuietAlsa.hpp"

#include <alsa/asoundlib.h>

namespace desktop {

namespace {
void ignore(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

// SDL opens the same shared library later, so the handler set here is the
// one it reports through.
void quietAlsa() { snd_lib_error_set_handler(ignore); }

}  // namespace desktop
