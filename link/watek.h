// The worker thread: carries every frame between the engine and the port.
#pragma once

// Runs until the port's quit event; works on the global portRS and transmisja,
// which must outlive it.
void watekTransmisji();
