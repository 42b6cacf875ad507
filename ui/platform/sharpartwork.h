#pragma once
// The 2x artwork (pictures and icons for high-density screens) is compiled
// in, but registered only once a screen asks for it: every resource look-up
// reads the tree of each registered resource, and on a screen of ratio 1
// start-up should page in nothing of the 2x artwork at all.

namespace quorvane {

// Takes the 2x artwork out of the resource system; at start-up, before the
// first look-up.
void withholdSharpArtwork();

// Makes the 2x artwork's ":/" paths available; cheap after the first call.
void needSharpArtwork();

}  // namespace quorvane
