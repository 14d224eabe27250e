#include "backends/desktop/QuietLibraries.hpp"

#include <alsa/asoundlib.h>
#include <glib.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace desktop {

namespace {

std::atomic<bool> g_quiet{false};

void ignore(const char*, int, const char*, int, const char*, ...) {}

GLogWriterOutput write(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
    if (g_quiet && !(level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL)))
        for (gsize i = 0; i < count; ++i)
            if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0 && fields[i].length < 0 &&
                std::strcmp(static_cast<const char*>(fields[i].value), "Pango") == 0)
                return G_LOG_WRITER_HANDLED;
    return g_log_writer_default(level, fields, count, data);
}

}  // namespace

void quietLibraries(bool quiet) {
    g_quiet = quiet;
    // SDL opens the same shared library later, so the handler set here is
    // the one it reports through.
    snd_lib_error_set_handler(quiet ? ignore : nullptr);
    // GLib takes one writer for the life of the process.
    static std::once_flag writer;
    std::call_once(writer, [] { g_log_set_writer_func(write, nullptr, nullptr); });
}

}  // namespace desktop
