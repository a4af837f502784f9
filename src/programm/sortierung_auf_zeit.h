#pragma once
// A window that needs another booking order for a while (printing, interest) sets it here;
// when the window is done, the settings are read again from the store and the table is
// sorted once more.

#include "programm/programmzustand.h"
#include "programm/umgebung.h"

namespace verdalo {

class SortierungAufZeit {
public:
    // Sets Sort1/Sort2 and sorts.
    SortierungAufZeit(Programmzustand& z, Umgebung& u, bool sort1, bool sort2);
    ~SortierungAufZeit();
    SortierungAufZeit(const SortierungAufZeit&) = delete;
    SortierungAufZeit& operator=(const SortierungAufZeit&) = delete;

private:
    Programmzustand& z_;
    Umgebung& u_;
};

}  // namespace verdalo
