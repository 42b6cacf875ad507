#include "ui/platform/facelist.h"

// In a browser the toolkit lists only the faces it carries itself and those
// the program registers; there is no system font set-up to narrow.
namespace quorvane::fonts {

void* loadedSymbol(const char*)
{
    return nullptr;
}

FaceList listCarriedFacesOnly(SymbolLookup)
{
    return FaceList::System;
}

}  // namespace quorvane::fonts
