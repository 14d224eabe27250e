#pragma once

namespace desktop {

// Keeps the sound library's own complaints (a machine with no sound card
// gets a screenful of them) off the terminal; the book says in one line
// that it plays without sound.
void quietAlsa();

}  // namespace desktop
