#pragma once
// The start-up timer: with VERDALO_ERSTES_BILD set to a file, the program writes the wall
// clock (nanoseconds) and its private memory (anonymous and private dirty, KiB) there once
// the window has painted its first frame, and ends. A script that noted the clock before starting it gets the time
// from process start to the first frame (bench/startzeit_messen.sh).

class QWidget;

namespace verdalo {

void ErstesBildMelden(QWidget& fenster);

}  // namespace verdalo
