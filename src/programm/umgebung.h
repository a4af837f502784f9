#pragma once
// What the core reaches outside itself: the settings store, the user-facing side effects,
// the clock and the program's folders. Tests hand in their own.

#include <chrono>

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
    // How long opening an account waits for another program to let go of it.
    std::chrono::milliseconds sperrWartezeit{2000};
};

}  // namespace verdalo
