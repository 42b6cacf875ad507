#include "ui/platform/facelist.h"

// Windows keeps its faces in its own font database, which the toolkit asks
// through the system; there is no fontconfig set-up to narrow. The carried
// faces are registered as on every platform and the windows ask for them by
// name, so the same faces draw the same texts.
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
