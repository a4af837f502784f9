/*
 * Reads the machine's local time and turns it into a day number with the time of day as fraction.
 */
#include "platform/uhr.h"

#include <ctime>

#include "basis/datum.h"

namespace verdalo {

double SystemUhr::jetzt() const {
    std::time_t t = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&t, &lokal);
    double tag = DatumBilden(lokal.tm_year + 1900, static_cast<unsigned>(lokal.tm_mon + 1),
                             static_cast<unsigned>(lokal.tm_mday))
                     .value_or(0.0);
    // Example: 18:00:00 adds 64800 / 86400 = 0.75 to the day number.
    return tag + (lokal.tm_hour * 3600.0 + lokal.tm_min * 60.0 + lokal.tm_sec) / 86400.0;
}

}  // namespace verdalo
