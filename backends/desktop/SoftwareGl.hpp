#pragma once

namespace desktop {

// True when the only GL this process could get draws in software (Mesa's
// llvmpipe or softpipe): Mesa is told to, or the machine has no graphics
// device node at all. Making such a context costs a quarter of a second and
// a hundred megabytes, and draws no faster than SDL's own software path.
bool onlySoftwareGl();

}  // namespace desktop
