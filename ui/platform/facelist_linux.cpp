#include "ui/platform/facelist.h"

#include <dlfcn.h>

namespace quorvane::fonts {

namespace {

// fontconfig is reached through the process's symbol table rather than
// linked: the toolkit has loaded it already, and linking it here would add
// relocations to every start. Only the few functions used are declared.
struct FcConfig;
using FcBool = int;
using GetVersion = int (*)();
using ConfigCreate = FcConfig* (*)();
using ConfigParseAndLoad = FcBool (*)(FcConfig*, const unsigned char*, FcBool);
using ConfigSetCurrent = FcBool (*)(FcConfig*);
using ConfigDestroy = void (*)(FcConfig*);

// <reset-dirs/> and a current set-up that holds its own reference both
// arrived in fontconfig 2.13.91.
constexpr int kFirstVersion = 2 * 10000 + 13 * 100 + 91;

// Drops the font folders that the system's and the user's rules named.
const unsigned char kNoFontFolders[] = "<fontconfig><reset-dirs/></fontconfig>";

template <class F>
F function(SymbolLookup lookup, const char* name)
{
    return reinterpret_cast<F>(lookup(name));
}

}  // namespace

void* loadedSymbol(const char* name)
{
    return dlsym(RTLD_DEFAULT, name);
}

FaceList listCarriedFacesOnly(SymbolLookup lookup)
{
    const auto getVersion = function<GetVersion>(lookup, "FcGetVersion");
    if (!getVersion || getVersion() < kFirstVersion)
        return FaceList::System;
    const auto create = function<ConfigCreate>(lookup, "FcConfigCreate");
    const auto parseAndLoad = function<ConfigParseAndLoad>(lookup, "FcConfigParseAndLoad");
    const auto parseMemory = function<ConfigParseAndLoad>(lookup, "FcConfigParseAndLoadFromMemory");
    const auto setCurrent = function<ConfigSetCurrent>(lookup, "FcConfigSetCurrent");
    const auto destroy = function<ConfigDestroy>(lookup, "FcConfigDestroy");
    if (!create || !parseAndLoad || !parseMemory || !setCurrent || !destroy)
        return FaceList::System;

    FcConfig* config = create();
    if (!config)
        return FaceList::System;
    // No file name: the system's configuration, as fontconfig finds it
    // (FONTCONFIG_FILE included), which takes in the user's own.
    const bool ready = parseAndLoad(config, nullptr, 1) && parseMemory(config, kNoFontFolders, 1) &&
                       setCurrent(config);
    // The current set-up keeps its own reference.
    destroy(config);
    return ready ? FaceList::CarriedOnly : FaceList::System;
}

}  // namespace quorvane::fonts
