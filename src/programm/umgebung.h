#pragma once
// What the core reaches outside itself: the settings store, the user-facing side effects,
// the clock and the program's folders. Tests hand in their own.

#include "platform/pfade.h"

namespace verdalo {

class Registry;
class Plattform;
class Uhr;

struct Umgebung {
    Registry& registry;
    Plattform& plattform;
    const Uhr& uhr;
    Pfade pfade;
};

}  // namespace verdalo
