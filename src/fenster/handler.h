#pragma once
// The handler boundary: an unexpected failure ends what a click started and reaches the
// user as the general error message, instead of leaving the event loop.

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "basis/fehler.h"
#include "platform/plattform.h"

namespace verdalo {

// Runs f. After a VerdaloFehler, runs nachFehler, then shows the message and returns false;
// nachFehler comes first so that the window behind the message shows what is left.
// Otherwise true, or what f returns when it answers with a bool (false: it declined).
template <std::invocable F, std::invocable G>
bool Ausfuehren(Plattform& p, F&& f, G&& nachFehler) {
    using Ergebnis = std::invoke_result_t<F>;
    // Any other answer would silently count as done.
    static_assert(std::is_void_v<Ergebnis> || std::is_same_v<Ergebnis, bool>, "f returns nothing or bool");
    try {
        if constexpr (std::is_same_v<Ergebnis, bool>) {
            return std::invoke(std::forward<F>(f));
        } else {
            std::invoke(std::forward<F>(f));
            return true;
        }
    } catch (const VerdaloFehler& fehler) {
        std::invoke(std::forward<G>(nachFehler));
        p.allgemeinerFehler(fehler.what());
        return false;
    }
}

template <std::invocable F>
bool Ausfuehren(Plattform& p, F&& f) {
    return Ausfuehren(p, std::forward<F>(f), [] {});
}

}  // namespace verdalo
