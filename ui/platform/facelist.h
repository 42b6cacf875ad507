#pragma once
// Which faces the toolkit lists: the carried ones only, or every face of the
// system as well. Listing the system's faces costs more at start-up than
// drawing the whole window.

namespace quorvane::fonts {

// Finds a function of a library already loaded into the process; null if
// there is none.
using SymbolLookup = void* (*)(const char* name);
void* loadedSymbol(const char* name);

enum class FaceList { CarriedOnly, System };

// Call before the toolkit lists or registers any font. When fontconfig
// 2.13.91 or newer is reached through lookup, makes its current set-up one
// that reads the system's and the user's rules (hinting, antialiasing,
// subpixel order, substitutions) but leaves out the system's font folders,
// and returns CarriedOnly. Otherwise, or if any step fails, it changes
// nothing and returns System: the toolkit then lists the system's faces as
// usual.
FaceList listCarriedFacesOnly(SymbolLookup lookup = loadedSymbol);

}  // namespace quorvane::fonts
