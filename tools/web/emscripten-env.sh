# Sourced: puts Debian's emscripten in reach of the build. Its own tools run
# on the machine's Node, which finds their modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
export EM_CACHE_SILENT=1
