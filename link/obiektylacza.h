// The link's process-wide objects: the serial port, the transmission engine
// and the event memory. The link's services create them at start-up and
// delete them at shutdown (uslugilacza.h); null before and after.
#pragma once

class PortRS;
class Transmisja;
class PamiecZdarzen;

extern PortRS* portRS;
extern Transmisja* transmisja;
extern PamiecZdarzen* pamiecZdarzen;
