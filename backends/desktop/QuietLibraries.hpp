#pragma once

namespace desktop {

// Keeps the libraries' own complaints off the terminal, as a desktop app
// keeps quiet unless asked: the sound library's (a machine with no sound
// card gets a screenful of them; the book says in one line that it plays
// without sound) and the text layout's (a damaged font warns at every
// size; the debug log names the file). `quiet` false lets them through.
void quietLibraries(bool quiet);

}  // namespace desktop
